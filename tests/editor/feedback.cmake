# Tests of the congratulation, the duckling, the chord-input tip and the hop and press animations.
add_executable(velsora_feedback_tests)
target_sources(velsora_feedback_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/feedback_animation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/feedback_congratulation_test.cpp
)
target_link_libraries(velsora_feedback_tests PRIVATE velsora_editor GTest::gtest_main)
add_dependencies(velsora_feedback_tests velsora_data)
gtest_discover_tests(velsora_feedback_tests WORKING_DIRECTORY ${VELSORA_APP_DIR})
