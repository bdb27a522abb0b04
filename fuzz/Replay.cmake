# Native tests: every fuzz target replays its corpus through a plain driver
# (ReplayMain.cpp) under the native build's sanitizers; no clang needed.
include(${CMAKE_SOURCE_DIR}/fuzz/FuzzTargets.cmake)
if(NOT WIN32)
  kv_fuzz_target_names(kv_fuzz_names)
  foreach(name ${kv_fuzz_names})
    add_executable(fuzz_replay_${name} ${KV_FUZZ_DIR}/targets/${name}.cpp ${KV_FUZZ_DIR}/ReplayMain.cpp)
    kv_sees(fuzz_replay_${name} ${KV_TEST_VIEW} fuzz)
    target_link_libraries(fuzz_replay_${name} PRIVATE kvlayers)
    add_test(NAME fuzz_corpus_${name} COMMAND fuzz_replay_${name} ${KV_FUZZ_DIR}/corpus/${name})
  endforeach()
endif()
