# Chord boxes, the chord symbol dialog's logic, editing modes and playback.
target_sources(velsora_editor PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chord_dialog.cpp
)
