# Tests of the automatic connection: chord sequences, voicings, connections, files and browsing.
add_executable(velsora_generator_tests)
target_sources(velsora_generator_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/answer_browser_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chord_sequence_search_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generator_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generator_test_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules_test_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/voicing_search_test.cpp
)
target_link_libraries(velsora_generator_tests PRIVATE velsora_correction GTest::gtest_main)
add_dependencies(velsora_generator_tests velsora_data)
gtest_discover_tests(velsora_generator_tests WORKING_DIRECTORY ${VELSORA_APP_DIR})
# The start-up samples, composed for the correction tests, are answered by the generator.
target_sources(velsora_generator_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/generated_answers_test.cpp
)
add_dependencies(velsora_generator_tests velsora_correction_fixtures)
target_compile_definitions(velsora_generator_tests PRIVATE VELSORA_FIXTURE_FILES="${fixture_dir}")

# The generate command on a start-up sample: counts only, nothing written.
add_test(NAME velsora_cli_generate_count
  COMMAND velsora-cli generate ${fixture_dir}/st01.hm --count-only --json
  WORKING_DIRECTORY ${VELSORA_APP_DIR})
set_tests_properties(velsora_cli_generate_count PROPERTIES
  PASS_REGULAR_EXPRESSION "\"answers_per_sequence\": \\[[ \n]*16[ \n]*\\],[ \n]*\"files\": \\[\\]")

# Every start-up sample the build ships into the application folder has a generated answer.
target_sources(velsora_generator_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sample_answer_count_test.cpp
)
list(JOIN VELSORA_SAMPLES "," sample_names)
target_compile_definitions(velsora_generator_tests PRIVATE VELSORA_SAMPLE_NAMES="${sample_names}")
add_dependencies(velsora_generator_tests velsora_samples)
