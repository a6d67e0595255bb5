# A blood pack bought in the store's dialog by scripted taps, and a second one cancelled: the
# purchase is credited and finished, its payout saved, nothing is left pending, and the
# analytics hear of one purchase with money.
include(${CMAKE_CURRENT_LIST_DIR}/console_run.cmake)
console_run(store 1100 760:${OUT}/store_dialog.png)

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)
expect_in_order(store "${log}" "Saved shop.save" "Saving idle.save"
                "Store: purchase of com.quillmoss.duskbinder.small_blod_dose failed (4)")
file(READ ${OUT}/data/store.pending pending)
if(NOT pending MATCHES [[^{"pending":\[\],"credited":\["[0-9a-f]+"\]}$]])
  message(FATAL_ERROR "store run: one purchase credited and none pending, not ${pending}")
endif()
file(READ ${OUT}/data/Analytics/design.jsonl lines)
expect_in_order(store "${lines}" [["itemId":"com.quillmoss.duskbinder.small_blod_vial"]])
expect_absent(store "${lines}" [["itemId":"com.quillmoss.duskbinder.small_blod_dose"]])
if(NOT EXISTS ${OUT}/store_dialog.png)
  message(FATAL_ERROR "store run: no screenshot of the dialog")
endif()
