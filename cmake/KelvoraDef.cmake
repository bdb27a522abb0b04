# The module-definition file of one architecture, from module/Kelvora.def:
#   kv_module_definitions(<source .def> <win32|win64> <out variable>)
# win32 takes the file as it is. win64 makes ${CMAKE_CURRENT_BINARY_DIR}/Kelvora.def:
# x64 has one calling convention and decorates nothing, so a __stdcall name
# (Name@4) loses its decoration, and the registry class's entries (decorated
# C++ names, "?...") are left out, as its code is.
function(kv_module_definitions source arch out)
  if(arch STREQUAL win32)
    set(${out} ${source} PARENT_SCOPE)
    return()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(STRINGS ${source} lines)
  set(text "")
  foreach(line ${lines})
    if(line MATCHES "^[ \t]+\\?")
      continue()
    endif()
    string(REGEX REPLACE "^([ \t]+[A-Za-z_][A-Za-z0-9_]*)@[0-9]+([ \t=])" "\\1\\2" line "${line}")
    string(APPEND text "${line}\n")
  endforeach()
  set(def ${CMAKE_CURRENT_BINARY_DIR}/Kelvora.def)
  file(WRITE ${def}.tmp "${text}")
  configure_file(${def}.tmp ${def} COPYONLY)
  set(${out} ${def} PARENT_SCOPE)
endfunction()
