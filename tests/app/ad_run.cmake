# A rewarded ad asked for from the console as a feature does: watched to its end it pays once,
# its time is saved and the analytics services' lines hold its events; closed early it fails.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DUSK_NTP_SERVER=127.0.0.1
                        ${GAME} --headless --frames 1400 --seed 1 --data-dir ${OUT}/data
                        --input-script ${SCRIPT} --screenshot 1000:${OUT}/ad_overlay.png
                RESULT_VARIABLE rc ERROR_VARIABLE log OUTPUT_QUIET)
file(WRITE ${OUT}/ad.log "${log}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ad run exited ${rc}: see ${OUT}/ad.log")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)
expect_in_order(ad "${log}" "ad: showing (2x Income)" "ad: finished (2x Income)"
                "ad: showing (Respawn)" "ad: failed (Respawn)")
string(REGEX MATCHALL "ad: finished" finishes "${log}")
list(LENGTH finishes count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "ad run: ${count} finished callbacks, not 1: see ${OUT}/ad.log")
endif()
if(NOT EXISTS ${OUT}/data/Saves/ads.save)
  message(FATAL_ERROR "ad run: no ads.save")
endif()
# Each service's file holds the watched ad's events in order.
function(expect_events service)
  file(READ ${OUT}/data/Analytics/${service}.jsonl lines)
  expect_in_order(${service} "${lines}" ${ARGN})
endfunction()
expect_events(engine [["event":"AdStarted","params":{"placement":"2x Income"}]]
              [["event":"AdFinished","params":{"placement":"2x Income"}]])
expect_events(design [["eventId":"BeginRewardedAd:2x Income"]]
              [["eventId":"FinishedRewardedAd:2x Income"]])
expect_events(attribution [["event":"rv_begin","params":{"placement":"2x Income"}]]
              [["event":"rv_finish","params":{"placement":"2x Income"}]])
