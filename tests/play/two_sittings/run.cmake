# Plays the scripts of one folder in name order on one user folder, as sittings of one player: each run of the
# driver starts the game afresh and finds what the earlier sittings saved.
#   cmake -DPLAYTEST=... -DFOLDER=dir -DWORK=dir -P run.cmake
file(GLOB SCRIPTS "${FOLDER}/*.play")
list(SORT SCRIPTS)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(script IN LISTS SCRIPTS)
  execute_process(COMMAND "${PLAYTEST}" --user-dir "${WORK}/user" "${script}"
                  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(failed)
    message(FATAL_ERROR "${script} failed:\n${out}\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
