# Tests of the chord, succession and connection rules and of the correction driver.
add_executable(velsora_rules_tests)
target_sources(velsora_rules_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/completeness_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/connection_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/correction_driver_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progression_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules_test_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/single_chord_rules_test.cpp
)
target_link_libraries(velsora_rules_tests PRIVATE velsora_correction GTest::gtest_main)
add_dependencies(velsora_rules_tests velsora_data)
gtest_discover_tests(velsora_rules_tests WORKING_DIRECTORY ${VELSORA_APP_DIR})
