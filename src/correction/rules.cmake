# The chord, succession and connection rules and the correction driver.
target_sources(velsora_correction PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chord_facts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chord_step.cpp
  ${CMAKE_CURRENT_LIST_DIR}/completeness_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/connection_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/correction_driver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progression_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/single_chord_rules.cpp
)
