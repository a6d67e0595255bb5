# Restoring purchases from the console as the settings screen's button does: two owned
# one-time products come back, the dialog counts them, and the ad removal is owned again.
include(${CMAKE_CURRENT_LIST_DIR}/console_run.cmake)
console_run(restore 1300 1200:${OUT}/restore_dialog.png)

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)
expect_in_order(restore "${log}" "restore: asked the store" "Saving settings.save")
expect_absent(restore "${log}" "LoadingController: no loading overlay")
file(READ ${OUT}/data/Analytics/design.jsonl lines)
expect_in_order(restore "${lines}" [["itemId":"com.quillmoss.duskbinder.remove_ads"]]
                [["itemId":"com.quillmoss.duskbinder.founder_pack"]])
if(NOT EXISTS ${OUT}/restore_dialog.png)
  message(FATAL_ERROR "restore run: no screenshot of the dialog")
endif()
