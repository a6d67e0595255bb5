# One headless run of the game from a fresh data folder in ${OUT}/data, driven by the input
# script ${SCRIPT}, with a screenshot of frame `shot`; its log is ${OUT}/<name>.log and `log`.
function(console_run name frames shot)
  file(REMOVE_RECURSE ${OUT})
  file(MAKE_DIRECTORY ${OUT})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DUSK_NTP_SERVER=127.0.0.1
                          ${GAME} --headless --frames ${frames} --seed 1 --data-dir ${OUT}/data
                          --input-script ${SCRIPT} --screenshot ${shot}
                  RESULT_VARIABLE rc ERROR_VARIABLE run_log OUTPUT_QUIET)
  file(WRITE ${OUT}/${name}.log "${run_log}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} run exited ${rc}: see ${OUT}/${name}.log")
  endif()
  set(log "${run_log}" PARENT_SCOPE)
endfunction()
