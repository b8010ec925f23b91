# The automatic connection: chord sequences, voicings and connections, their files, and the
# browsing of generated answers.
target_sources(velsora_correction PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/answer_browser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/answer_search.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chord_sequence_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chord_sequence_search.cpp
  ${CMAKE_CURRENT_LIST_DIR}/connection_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generator_exercise.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generator_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generator_observer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generator_text_io.cpp
  ${CMAKE_CURRENT_LIST_DIR}/literal_generator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/private_temp_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_answers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/voicing_search.cpp
)
