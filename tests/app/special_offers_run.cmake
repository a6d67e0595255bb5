# The starter pack bought in Vlad's popup by input script: the first start offers it, the
# purchase is credited and finished, the offers' record saved, and the analytics hear of one
# purchase with money. The next start on the same data finds it bought.
include(${CMAKE_CURRENT_LIST_DIR}/console_run.cmake)
console_run(offers 1300 1290:${OUT}/offers_shop.png)

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)
expect_in_order(offers "${log}"
                "VladSpecialOffers: the starter pack is on offer"
                "VladSpecialOffers: the starter pack is bought"
                "Saved vlad_specials")
expect_one_purchase(offers com.quillmoss.duskbinder.starter_pack)

execute_process(COMMAND ${CMAKE_COMMAND} -E env DUSK_NTP_SERVER=127.0.0.1
                        ${GAME} --headless --frames 600 --seed 1 --data-dir ${OUT}/data
                        --input-script ${GUEST}
                RESULT_VARIABLE rc ERROR_VARIABLE again OUTPUT_QUIET)
file(WRITE ${OUT}/offers_again.log "${again}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "offers second run exited ${rc}: see ${OUT}/offers_again.log")
endif()
expect_in_order(offers_again "${again}" "VladSpecialOffers: the starter pack is bought")
expect_absent(offers_again "${again}" "the starter pack is on offer")
