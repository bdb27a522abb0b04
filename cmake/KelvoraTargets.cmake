# Small helpers so each folder lists its own sources in one place.
#   kv_portable(files...)  code without Win32 headers: built natively and for Windows
#   kv_win32(files...)     window classes and Win32 code: Windows build only
#   kv_native_test(name files...)  GoogleTest executable of portable code (native build)
#   kv_win32_test(name files...)   GoogleTest executable run under Wine (Windows build)

function(kv_portable)
  foreach(f ${ARGN})
    target_sources(kvportable PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
endfunction()

function(kv_win32)
  if(WIN32)
    foreach(f ${ARGN})
      target_sources(kvwin PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    endforeach()
  endif()
endfunction()

function(kv_native_test name)
  if(NOT WIN32)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE kvportable GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
  endif()
endfunction()

# Windows tests run under Wine in code page 936; a virtual display must be set
# (the README's test command starts one). The test host finds Kelvora.dll and
# the data set next to itself in the build directory.
function(kv_win32_test name)
  if(WIN32)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE kvtesthost kvwin GTest::gtest)
    kv_dialog_host(${name})
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/wine-run.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 RESOURCE_LOCK display)
  endif()
endfunction()
