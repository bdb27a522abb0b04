# The package a host installs: `cmake --install <build> --prefix <dir>` makes
#   bin/Kelvora.dll
#   lib/Kelvora.lib (Microsoft toolchain), lib/libKelvora.dll.a (mingw), lib/Kelvora.def
#   include/Kelvora.h (C), include/Kelvora.hpp (C++, with the registry class)
#   Dat/                  the data set; a pointer file names the prefix
#   src/                  the code reader's sources, with their folders
#   docs/hosts.md         the host guide
#   lib/cmake/Kelvora/    the CMake package (find_package(Kelvora), Kelvora::Kelvora)
# and the `package` target (CPack) zips the same tree as Kelvora-<version>-win32.zip
# (in build/win32/package/, under one folder of that name).
include(CMakePackageConfigHelpers)

install(FILES $<TARGET_FILE:Kelvora> DESTINATION bin)
install(FILES ${CMAKE_BINARY_DIR}/Kelvora.lib ${CMAKE_BINARY_DIR}/libKelvora.dll.a
              ${KELVORA_DEF} DESTINATION lib)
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
write_basic_package_version_file(${config_dir}/KelvoraConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${config_dir}/KelvoraConfig.cmake ${config_dir}/KelvoraConfigVersion.cmake
        DESTINATION lib/cmake/Kelvora)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Kelvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Kelvora-${PROJECT_VERSION}-win32)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
