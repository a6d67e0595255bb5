# Runs GAME with ARGS ("|"-separated) and checks its exit code is CODE.
string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND ${GAME} ${ARGS} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc STREQUAL "${CODE}")
  message(FATAL_ERROR "exit code ${rc}, expected ${CODE}:\n${err}")
endif()
