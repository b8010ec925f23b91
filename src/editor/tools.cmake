# Chord boxes, the chord symbol dialog's logic, editing modes and playback.
target_sources(velsora_editor PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chord_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tool_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit_modes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playback_schedule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playback_clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/play_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playback_tempo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playback_transport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chord_boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chord_members.cpp
)
