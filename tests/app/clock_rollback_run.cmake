# Headless starts on a device clock set by faketime, with no network time: the first at T, then
# T + 3 d, T + 1 d (the clock set back) and T + 3 d again, each collecting the income pile. The
# capped pile of the three days is paid once: the soft currency after the last start is what
# it was after the second, not twice that.
cmake_policy(SET CMP0054 NEW)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

# The soft currency in ${OUT}/data/Saves/idle.save, into `soft` in the caller's scope.
function(read_soft name)
  execute_process(COMMAND ${SAVEDUMP} ${OUT}/data/Saves/idle.save
                  RESULT_VARIABLE rc OUTPUT_VARIABLE dump ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} run: idle.save does not read (${err})")
  endif()
  string(JSON rootId GET "${dump}" root)
  string(JSON count LENGTH "${dump}" objects)
  math(EXPR last "${count} - 1")
  set(ref "")
  foreach(pass rootPass currencyPass)
    foreach(i RANGE ${last})
      string(JSON id GET "${dump}" objects ${i} id)
      if(pass STREQUAL "rootPass" AND id EQUAL rootId)
        string(JSON members LENGTH "${dump}" objects ${i} members)
        math(EXPR lastMember "${members} - 1")
        foreach(j RANGE ${lastMember})
          string(JSON member GET "${dump}" objects ${i} members ${j} name)
          if(member STREQUAL "SoftCurrency")
            string(JSON ref GET "${dump}" objects ${i} members ${j} value ref)
          endif()
        endforeach()
      elseif(pass STREQUAL "currencyPass" AND NOT ref STREQUAL "" AND id EQUAL ref)
        string(JSON value GET "${dump}" objects ${i} members 0 value)
        set(soft ${value} PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  message(FATAL_ERROR "${name} run: idle.save holds no soft currency")
endfunction()

# Runs the game for `frames` with the device clock at `when` (UTC), the steady clocks left as
# they are.
function(run_at name when frames)
  set(ENV{FAKETIME_DONT_FAKE_MONOTONIC} 1)
  set(ENV{TZ} UTC)
  execute_process(COMMAND ${FAKETIME} "${when}" ${GAME} --headless --frames ${frames} --seed 1
                          --data-dir ${OUT}/data ${ARGN}
                  RESULT_VARIABLE rc ERROR_VARIABLE runLog OUTPUT_QUIET)
  file(WRITE ${OUT}/${name}.log "${runLog}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} run exited ${rc}: see ${OUT}/${name}.log")
  endif()
  set(log "${runLog}" PARENT_SCOPE)
endfunction()

# The first start plays the first tutorial battle before the home screen.
run_at(first "2090-06-01 05:00:00" 6000 --input-script ${SCRIPT})
expect_in_order(first "${log}" "SceneTransitioner: scene 1 (Main) shown")
run_at(later "2090-06-04 05:00:00" 900 --input-script ${COLLECT})
expect_in_order(later "${log}" "SceneTransitioner: scene 1 (Main) shown" "Saved idle.save")
read_soft(later)
string(REGEX REPLACE "\\..*" "" paid "${soft}")  # whole units
if(paid LESS_EQUAL 0)
  message(FATAL_ERROR "later run: three days away paid nothing (${paid})")
endif()
run_at(set_back "2090-06-02 05:00:00" 900 --input-script ${COLLECT})
expect_in_order(set_back "${log}" "before the latest time seen" "SceneTransitioner: scene 1 (Main) shown")
run_at(again "2090-06-04 05:00:00" 900 --input-script ${COLLECT})
expect_in_order(again "${log}" "SceneTransitioner: scene 1 (Main) shown")
read_soft(again)
# A start pays the seconds it ran at most; the same three days again would double it.
math(EXPR most "${paid} + ${paid} / 10")
string(REGEX REPLACE "\\..*" "" whole "${soft}")
if(whole GREATER most)
  message(FATAL_ERROR "the set-back clock paid again: ${paid} after three days, ${soft} after the clock went back and forth")
endif()
