# The blood packs opened by a deal dearer than the blood held: the store's dialog is cancelled
# once, then bought: the purchase is credited and finished, the shop's record saved, nothing is
# left pending, and the analytics hear of one purchase with money.
include(${CMAKE_CURRENT_LIST_DIR}/console_run.cmake)
console_run(store 1100 900:${OUT}/store_shop.png)

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)
expect_in_order(store "${log}"
                "Store: purchase of com.quillmoss.duskbinder.small_blod_dose failed (4)"
                "Saved shop.save")
file(READ ${OUT}/data/store.pending pending)
if(NOT pending MATCHES [[^{"pending":\[\],"credited":\["[0-9a-f]+"\]}$]])
  message(FATAL_ERROR "store run: one purchase credited and none pending, not ${pending}")
endif()
file(READ ${OUT}/data/Analytics/design.jsonl lines)
string(REGEX MATCHALL [["itemId":"com.quillmoss.duskbinder.small_blod_dose"]] bought "${lines}")
list(LENGTH bought count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "store run: ${count} purchases reported, not one")
endif()
if(NOT EXISTS ${OUT}/store_shop.png)
  message(FATAL_ERROR "store run: no screenshot of the shop page")
endif()
