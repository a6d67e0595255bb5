# Runs GAME with ARGS ("|"-separated) and checks its exit code is CODE, and when MESSAGE is
# given, that its stderr holds it.
string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND ${GAME} ${ARGS} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc STREQUAL "${CODE}")
  message(FATAL_ERROR "exit code ${rc}, expected ${CODE}:\n${err}")
endif()
if(DEFINED MESSAGE)
  string(FIND "${err}" "${MESSAGE}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no \"${MESSAGE}\" in:\n${err}")
  endif()
endif()
