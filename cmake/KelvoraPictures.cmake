# Pictures: every bitmap is drawn at build time from text sources (one
# NUMBER.pic per picture, see tools/pictures/draw_pictures.py) into 16-colour
# BMP files, with a resource script that lists them.
#
#   kv_pictures(<set> [SOURCE <folder>] [TEST])
#
# draws <folder>/*.pic (default: the calling folder's pictures/) into
# ${CMAKE_BINARY_DIR}/pictures/<set>/NUMBER.bmp, and at the other display
# scales into <set>/<percent>/NUMBER.bmp (resource names S<percent>_NUMBER), and writes
# ${CMAKE_BINARY_DIR}/pictures/<set>.rc, which a resource script includes with
#   #include "pictures/<set>.rc"
# The pictures are built before the DLL (Kelvora; not with TEST, for a set
# that only test programs use), and its resource script is compiled again
# when a picture changes. Another target whose resources
# include a set (a test program) says so with
#   kv_use_pictures(<target> <set>...)
# The generator is a host tool: in the cross build it runs on the build
# machine's Python.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
# The display scales beside 100 % that every set is drawn at (the tool's SCALES).
set_property(GLOBAL PROPERTY KV_PICTURE_SCALES 125 150 175 200)
# Kept globally: the functions below run in the folders that call them.
set_property(GLOBAL PROPERTY KV_PICTURE_COMMAND ${Python3_EXECUTABLE} -B
             ${CMAKE_SOURCE_DIR}/tools/pictures/draw_pictures.py)

function(kv_pictures set)
  cmake_parse_arguments(PIC "TEST" "SOURCE" "" ${ARGN})
  if(NOT PIC_SOURCE)
    set(PIC_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/pictures)
  elseif(NOT IS_ABSOLUTE ${PIC_SOURCE})
    set(PIC_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/${PIC_SOURCE})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${PIC_SOURCE}/*.pic)
  if(NOT sources)
    message(FATAL_ERROR "kv_pictures(${set}): no .pic files in ${PIC_SOURCE}")
  endif()
  set(out ${CMAKE_BINARY_DIR}/pictures/${set})
  set(rc ${CMAKE_BINARY_DIR}/pictures/${set}.rc)
  get_property(command GLOBAL PROPERTY KV_PICTURE_COMMAND)
  get_property(scales GLOBAL PROPERTY KV_PICTURE_SCALES)
  list(GET command -1 tool)
  set(outputs ${rc})
  foreach(src ${sources})
    get_filename_component(name ${src} NAME_WE)
    if(NOT name MATCHES "^_")  # parts draw no bitmap of their own
      list(APPEND outputs ${out}/${name}.bmp)
      foreach(scale ${scales})
        list(APPEND outputs ${out}/${scale}/${name}.bmp)
      endforeach()
    endif()
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${command} --out ${out} --rc ${rc} ${PIC_SOURCE}
    DEPENDS ${sources} ${tool}
    COMMENT "Drawing the ${set} pictures"
    VERBATIM)
  add_custom_target(kv_pictures_${set} DEPENDS ${outputs})
  set_property(GLOBAL PROPERTY KV_PICTURES_${set} ${outputs})
  if(NOT PIC_TEST)
    set_property(GLOBAL APPEND PROPERTY KV_PICTURES_FOR_${set} Kelvora)
  endif()
  # The targets may be defined later: attach them at the end of the configuration.
  # (Deferred arguments are read when the call runs: write the set's name in now.)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _kv_attach_pictures ${set})")
endfunction()

function(kv_use_pictures target)
  foreach(set ${ARGN})
    set_property(GLOBAL APPEND PROPERTY KV_PICTURES_FOR_${set} ${target})
  endforeach()
endfunction()

function(_kv_attach_pictures set)
  get_property(outputs GLOBAL PROPERTY KV_PICTURES_${set})
  get_property(consumers GLOBAL PROPERTY KV_PICTURES_FOR_${set})
  foreach(consumer ${consumers})
    if(NOT TARGET ${consumer})
      continue()  # e.g. the test programs of the Windows build in the native build
    endif()
    add_dependencies(${consumer} kv_pictures_${set})
    get_target_property(srcs ${consumer} SOURCES)
    get_target_property(dir ${consumer} SOURCE_DIR)
    foreach(src ${srcs})
      if(src MATCHES "\\.rc$")
        if(NOT IS_ABSOLUTE ${src})
          set(src ${dir}/${src})
        endif()
        set_property(SOURCE ${src} TARGET_DIRECTORY ${consumer} APPEND PROPERTY OBJECT_DEPENDS ${outputs})
      endif()
    endforeach()
  endforeach()
endfunction()
