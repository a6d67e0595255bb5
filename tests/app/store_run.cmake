# The blood packs opened by a deal dearer than the blood held: the store's dialog is cancelled
# once, then bought: the purchase is credited and finished, the shop's record saved, nothing is
# left pending, and the analytics hear of one purchase with money.
include(${CMAKE_CURRENT_LIST_DIR}/console_run.cmake)
console_run(store 1100 900:${OUT}/store_shop.png)

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)
expect_in_order(store "${log}"
                "Store: purchase of com.quillmoss.duskbinder.small_blod_dose failed (4)"
                "Saved shop.save")
expect_one_purchase(store com.quillmoss.duskbinder.small_blod_dose)
if(NOT EXISTS ${OUT}/store_shop.png)
  message(FATAL_ERROR "store run: no screenshot of the shop page")
endif()
