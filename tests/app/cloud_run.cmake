# The cloud save between two data folders sharing one back-end folder: A signs in and plays
# until its save is uploaded; a fresh C signs in to the same account and takes A's saves; a
# guest start on C gets an empty account of its own and keeps C's saves; a fresh D whose
# downloads fail uploads nothing, so A's cloud copy stays.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

# ARGN: more settings, as NAME=VALUE.
function(run name data frames script)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DUSK_BACKEND_DIR=${OUT}/B DUSK_NTP_SERVER=127.0.0.1
                          ${ARGN}
                          ${GAME} --headless --frames ${frames} --seed ${seed} --data-dir ${OUT}/${data}
                          --input-script ${script}
                  RESULT_VARIABLE rc ERROR_VARIABLE log OUTPUT_QUIET)
  file(WRITE ${OUT}/${name}.log "${log}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} run exited ${rc}: see ${OUT}/${name}.log")
  endif()
  set(log "${log}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

# A is a new player: it plays the first tutorial battle, on a seed its lone Zombie wins.
set(seed 8)
run(a A 8400 ${SOCIAL_FIRST})
set(seed 1)
expect_in_order(a "${log}" "PlayFab: Loading 0 files")
expect_in_order(a "${log}" "PlayFab: File upload success: cloud-save")

run(c C 900 ${SOCIAL})
expect_in_order(c "${log}" "PlayFab: Overriding from cloud")
expect_in_order(c "${log}" "PlayFab: Loaded success: cloud-save")
# C plays on from A's progress: no tutorial for it, and A's campaign record (income goes on
# changing in both after the upload).
expect_absent(c "${log}" "the tutorial battle comes first")
file(READ ${OUT}/C/Saves/campaign.save c_campaign HEX)
file(READ ${OUT}/A/Saves/campaign.save a_campaign HEX)
if(NOT c_campaign STREQUAL a_campaign)
  message(FATAL_ERROR "C's campaign.save differs from A's")
endif()

run(guest C 900 ${GUEST})
expect_in_order(guest "${log}" "PlayFab: Loading 0 files")
expect_absent(guest "${log}" "Overriding from cloud")

set(seed 8)
run(offline D 8400 ${SOCIAL_FIRST} DUSK_BACKEND_FAULTS=Download)
set(seed 1)
expect_in_order(offline "${log}" "PlayFab: Failed to Load: cloud-save" "PlayFab: EnsureLoad: Failed"
                "Save: no upload before this login's download succeeded")
expect_absent(offline "${log}" "File upload success")
expect_absent(offline "${log}" "Overriding from cloud")
