# Checks of a run's log; failures name the run and its log file under ${OUT}.

# A first start's run through the first tutorial battle: the frames it takes to win it, on a
# seed under which the lone starter Zombie wins stage 0.
set(FIRST_BATTLE_RUN --frames 6000 --seed 8)

# Runs the game headless on ${OUT}/data with ARGN for 900 seeded frames; its log goes to
# ${OUT}/<name>.log and into `log` in the caller's scope; a non-zero exit fails.
function(run_game name)
  execute_process(COMMAND ${GAME} --headless --frames 900 --seed 1 --data-dir ${OUT}/data ${ARGN}
                  RESULT_VARIABLE rc ERROR_VARIABLE log OUTPUT_QUIET)
  file(WRITE ${OUT}/${name}.log "${log}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} run exited ${rc}: see ${OUT}/${name}.log")
  endif()
  set(log "${log}" PARENT_SCOPE)
endfunction()

# Fails unless every line of `ARGN` appears in `log`, in that order.
function(expect_in_order name log)
  set(from 0)
  foreach(line ${ARGN})
    string(SUBSTRING "${log}" ${from} -1 rest)
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name} run: no \"${line}\" after the earlier steps: see ${OUT}/${name}.log")
    endif()
    string(LENGTH "${line}" length)
    math(EXPR from "${from} + ${at} + ${length}")
  endforeach()
endfunction()

function(expect_absent name log line)
  string(FIND "${log}" "${line}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${name} run: unexpected \"${line}\": see ${OUT}/${name}.log")
  endif()
endfunction()

# Fails unless the run's store in ${OUT}/data credited one purchase and left none pending, and
# the analytics heard of exactly one purchase of `product` with money.
function(expect_one_purchase name product)
  file(READ ${OUT}/data/store.pending pending)
  if(NOT pending MATCHES [[^{"pending":\[\],"credited":\["[0-9a-f]+"\]}$]])
    message(FATAL_ERROR "${name} run: one purchase credited and none pending, not ${pending}")
  endif()
  file(READ ${OUT}/data/Analytics/design.jsonl lines)
  string(REGEX MATCHALL "\"itemId\":\"${product}\"" bought "${lines}")
  list(LENGTH bought count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${name} run: ${count} purchases reported, not one")
  endif()
endfunction()
