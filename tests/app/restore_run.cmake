# Restoring purchases from the console as the settings screen's button does: two owned
# one-time products come back, the dialog counts them, and the ad removal is owned again.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DUSK_NTP_SERVER=127.0.0.1
                        ${GAME} --headless --frames 1000 --seed 1 --data-dir ${OUT}/data
                        --input-script ${SCRIPT} --screenshot 900:${OUT}/restore_dialog.png
                RESULT_VARIABLE rc ERROR_VARIABLE log OUTPUT_QUIET)
file(WRITE ${OUT}/restore.log "${log}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "restore run exited ${rc}: see ${OUT}/restore.log")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)
expect_in_order(restore "${log}" "restore: asked the store" "Saving settings.save")
expect_absent(restore "${log}" "LoadingController: no loading overlay")
file(READ ${OUT}/data/Analytics/design.jsonl lines)
expect_in_order(restore "${lines}" [["itemId":"com.quillmoss.duskbinder.remove_ads"]]
                [["itemId":"com.quillmoss.duskbinder.founder_pack"]])
if(NOT EXISTS ${OUT}/restore_dialog.png)
  message(FATAL_ERROR "restore run: no screenshot of the dialog")
endif()
