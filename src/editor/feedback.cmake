# The congratulation with its fanfare and duckling, the chord-input tip and the hop and press
# animations.
target_sources(velsora_editor PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chord_tip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/congratulation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/duckling_walk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hop_animation.cpp
)
