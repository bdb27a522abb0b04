# The package a host installs: `cmake --install <build> --prefix <dir>` makes
#   bin/Kelvora.dll
#   lib/Kelvora.lib (Microsoft toolchain), lib/libKelvora.dll.a (mingw), lib/Kelvora.def
#   include/Kelvora.h (C), include/Kelvora.hpp (C++, with the registry class)
#   Dat/                  the data set; a pointer file names the prefix
#   src/                  the code reader's sources, with their folders
#   docs/hosts.md         the host guide
#   lib/cmake/Kelvora/    the CMake package (find_package(Kelvora), Kelvora::Kelvora)
# and the `package` target (CPack) zips the same tree as Kelvora-<version>-win32.zip
# (in build/win32/package/, under one folder of that name). The 64-bit twin's
# package (build/win64, Kelvora-<version>-win64.zip) is the same tree with the
# DLL, import libraries and .def in bin/x64/ and lib/x64/, so that both
# packages can share a prefix: their other files are the same, and the CMake
# package picks the one of the host's pointer size.
include(CMakePackageConfigHelpers)

if(KELVORA_ARCH STREQUAL win64)
  set(arch_folder /x64)
else()
  set(arch_folder "")
endif()
install(FILES $<TARGET_FILE:Kelvora> DESTINATION bin${arch_folder})
install(FILES ${CMAKE_BINARY_DIR}/Kelvora.lib ${CMAKE_BINARY_DIR}/libKelvora.dll.a
              ${KELVORA_DEF} DESTINATION lib${arch_folder})
install(FILES ${CMAKE_SOURCE_DIR}/module/Kelvora.h ${CMAKE_SOURCE_DIR}/module/Kelvora.hpp DESTINATION include)
install(FILES ${KELVORA_DAT_FILES} DESTINATION Dat)
install(FILES ${CMAKE_SOURCE_DIR}/docs/hosts.md DESTINATION docs)

set(reader_sources "")
foreach(file ${KELVORA_CODE_READER_FILES})
  get_filename_component(folder ${file} DIRECTORY)
  install(FILES ${CMAKE_SOURCE_DIR}/${file} DESTINATION src/${folder})
  if(file MATCHES "\\.cpp$")
    list(APPEND reader_sources "\${_kelvora_prefix}/src/${file}")
  endif()
endforeach()
string(REPLACE ";" "\n  " KELVORA_CODE_READER_SOURCES_TEXT "${reader_sources}")

set(config_dir ${CMAKE_BINARY_DIR}/package-config)
configure_file(${CMAKE_SOURCE_DIR}/cmake/KelvoraConfig.cmake.in ${config_dir}/KelvoraConfig.cmake @ONLY)
# One version file for both packages: the configuration itself chooses by pointer size.
write_basic_package_version_file(${config_dir}/KelvoraConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES ${config_dir}/KelvoraConfig.cmake ${config_dir}/KelvoraConfigVersion.cmake
        DESTINATION lib/cmake/Kelvora)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Kelvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Kelvora-${PROJECT_VERSION}-${KELVORA_ARCH})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
