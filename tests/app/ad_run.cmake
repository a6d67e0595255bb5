# A rewarded ad asked for from the console as a feature does: watched to its end it pays once,
# its time is saved and the analytics services' lines hold its events; closed early it fails.
include(${CMAKE_CURRENT_LIST_DIR}/console_run.cmake)
console_run(ad 1400 1000:${OUT}/ad_overlay.png)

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
