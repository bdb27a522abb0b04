# Each layer of the module is one static library that sees only the layers
# below it, and each folder lists its own sources in one place.
#   kv_layer(<library> SEES <path>... [LINKS <library>...])
#       the calling folder's library; the sources the folder adds go to it.
#       It compiles against an include view that holds only the given paths
#       (folders or single headers, from the source root), so an include that
#       runs up a layer is not found.
#   kv_sees(<target> <path>...)  the same include view for any other target
#   kv_portable(files...)  code without Win32 headers: built natively and for Windows
#   kv_win32(files...)     window classes and Win32 code: Windows build only
#   kv_native_test(name files...)  GoogleTest executable of portable code (native build)
#   kv_win32_test(name files...)   GoogleTest executable run under Wine (Windows build)
# Tests and the programs on top see the layers through kv_sees as well.

function(kv_sees target)
  set(view ${CMAKE_BINARY_DIR}/views/${target})
  # A view made by an earlier configuration may hold paths no longer seen:
  # its links go (only the links, never what they point to).
  file(GLOB_RECURSE old LIST_DIRECTORIES true ${view}/*)
  foreach(entry ${old})
    if(IS_SYMLINK ${entry})
      file(REMOVE ${entry})
    endif()
  endforeach()
  foreach(path ${ARGN})
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${path})
      message(FATAL_ERROR "kv_sees(${target}): no ${path} in the source tree")
    endif()
    get_filename_component(parent ${view}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${view}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
endfunction()

function(kv_layer library)
  cmake_parse_arguments(LAYER "" "" "SEES;LINKS" ${ARGN})
  add_library(${library} STATIC)
  kv_sees(${library} ${LAYER_SEES})
  target_link_libraries(${library} PUBLIC ${LAYER_LINKS})
  set_property(GLOBAL APPEND PROPERTY KV_LAYERS ${library})
  set(KV_LAYER ${library} PARENT_SCOPE)
endfunction()

function(kv_portable)
  foreach(f ${ARGN})
    target_sources(${KV_LAYER} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
endfunction()

function(kv_win32)
  if(WIN32)
    foreach(f ${ARGN})
      target_sources(${KV_LAYER} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    endforeach()
  endif()
endfunction()

# What the tests see: every layer, the harness and the tests' own support.
set(KV_TEST_VIEW framework controls dialogs module harness soak tests)

function(kv_native_test name)
  if(NOT WIN32)
    add_executable(${name} ${ARGN})
    kv_sees(${name} ${KV_TEST_VIEW})
    target_link_libraries(${name} PRIVATE kvlayers GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
  endif()
endfunction()

# Windows tests run under Wine in code page 936; a virtual display must be set
# (the README's test command starts one). The test host finds Kelvora.dll and
# the data set next to itself in the build directory.
function(kv_win32_test name)
  if(WIN32)
    add_executable(${name} ${ARGN})
    kv_sees(${name} ${KV_TEST_VIEW})
    target_link_libraries(${name} PRIVATE kvtesthost kvlayers GTest::gtest)
    kv_dialog_host(${name})
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 RESOURCE_LOCK display)
  endif()
endfunction()

# A program that runs the module's dialogs is built after what they read:
# the DLL (with its pictures) and the generated data set in Dat\.
function(kv_dialog_host target)
  add_dependencies(${target} Kelvora)
  if(TARGET kelvora_data)
    add_dependencies(${target} kelvora_data)
  endif()
endfunction()
