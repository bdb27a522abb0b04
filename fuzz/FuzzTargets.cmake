# Fuzz targets: one fuzz/targets/<name>.cpp per parser, defining only
# LLVMFuzzerTestOneInput, with its seed inputs in fuzz/corpus/<name>/.
# Both the libFuzzer build (preset "fuzz") and the corpus replay of the native
# tests find them here, so a new parser adds a file and a seed folder only.
set(KV_FUZZ_DIR ${CMAKE_SOURCE_DIR}/fuzz)

function(kv_fuzz_target_names out)
  file(GLOB files CONFIGURE_DEPENDS ${KV_FUZZ_DIR}/targets/*.cpp)
  list(SORT files)
  set(names "")
  foreach(f ${files})
    get_filename_component(name ${f} NAME_WE)
    list(APPEND names ${name})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()
