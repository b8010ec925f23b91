# The start-up samples "st*.hm": compose-format text sources in this folder.
set(VELSORA_SAMPLES st01 st02 st03 st04 st05 st06 st07 st08)
set(VELSORA_SAMPLES_DIR ${CMAKE_CURRENT_LIST_DIR})

# Composes a text source into an exercise file with velsora-cli and the program's chord catalogue.
function(velsora_compose source output)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND velsora-cli compose ${source} -o ${output} --chords ${VELSORA_APP_DIR}/Chord2.crd
    DEPENDS ${source} velsora-cli ${VELSORA_APP_DIR}/Chord2.crd
    COMMENT "Composing ${output}"
    VERBATIM)
endfunction()
