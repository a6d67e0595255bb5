# One headless run of the game from a fresh data folder in ${OUT}/data, driven by the input
# script ${SCRIPT}, with a screenshot of frame `shot`; its log is ${OUT}/<name>.log and `log`.
# The script plays the tutorial's two battles first: their frames come on top of `frames` and of
# the screenshot's frame, on a seed the first battle's lone Zombie wins.
set(FIRST_BATTLE_FRAMES 10000)
function(console_run name frames shot)
  math(EXPR frames "${frames} + ${FIRST_BATTLE_FRAMES}")
  string(REGEX MATCH "^[0-9]+" shot_frame "${shot}")
  string(REGEX REPLACE "^[0-9]+" "" shot_file "${shot}")
  math(EXPR shot_frame "${shot_frame} + ${FIRST_BATTLE_FRAMES}")
  set(shot "${shot_frame}${shot_file}")
  file(REMOVE_RECURSE ${OUT})
  file(MAKE_DIRECTORY ${OUT})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DUSK_NTP_SERVER=127.0.0.1
                          ${GAME} --headless --frames ${frames} --seed 8 --data-dir ${OUT}/data
                          --input-script ${SCRIPT} --screenshot ${shot}
                  RESULT_VARIABLE rc ERROR_VARIABLE run_log OUTPUT_QUIET)
  file(WRITE ${OUT}/${name}.log "${run_log}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} run exited ${rc}: see ${OUT}/${name}.log")
  endif()
  set(log "${run_log}" PARENT_SCOPE)
endfunction()
