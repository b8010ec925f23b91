# Tests of chord boxes, the chord symbol dialog, editing modes and playback.
add_executable(velsora_editor_tools_tests)
target_sources(velsora_editor_tools_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chord_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tool_bar_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit_modes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playback_schedule_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playback_clock_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/play_bar_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playback_tempo_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playback_transport_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chord_boxes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chord_members_test.cpp
)
target_link_libraries(velsora_editor_tools_tests PRIVATE velsora_editor GTest::gtest_main)
add_dependencies(velsora_editor_tools_tests velsora_data)
gtest_discover_tests(velsora_editor_tools_tests WORKING_DIRECTORY ${VELSORA_APP_DIR})
