# Two headless runs with the same seed must log the same lines. Each starts on a fresh folder:
# a folder kept from an earlier run holds its latest time seen, and the clock warns of it.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(run a b)
  execute_process(COMMAND ${GAME} --headless --frames 600 --seed 1 --data-dir ${OUT}/data_${run}
                  RESULT_VARIABLE rc ERROR_VARIABLE log_${run} OUTPUT_VARIABLE out_${run})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} exited ${rc}:\n${log_${run}}")
  endif()
endforeach()
string(REPLACE "${OUT}/data_a" "<data>" log_a "${log_a}")
string(REPLACE "${OUT}/data_b" "<data>" log_b "${log_b}")
# Network time is asked on a thread of its own and answers when the network does, not when the
# seed says: its lines are left out of the comparison.
foreach(run a b)
  string(REGEX REPLACE "[^\n]*(NTP|UDP port)[^\n]*\n" "" log_${run} "${log_${run}}")
endforeach()
if(NOT log_a STREQUAL log_b)
  file(WRITE ${OUT}/a.log "${log_a}")
  file(WRITE ${OUT}/b.log "${log_b}")
  message(FATAL_ERROR "the two runs logged differently: see ${OUT}/a.log and ${OUT}/b.log")
endif()
