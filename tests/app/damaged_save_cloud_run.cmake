# A damaged campaign.save with a good cloud copy: A signs in and plays until its save is
# uploaded; then its campaign.save is cut short with no previous copy beside it. The next start
# sets it aside, uploads nothing before the login, and takes the cloud copy over the reset start.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(run name frames script)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DUSK_BACKEND_DIR=${OUT}/B DUSK_NTP_SERVER=127.0.0.1
                          ${GAME} --headless --frames ${frames} --seed 1 --data-dir ${OUT}/A
                          --input-script ${script}
                  RESULT_VARIABLE rc ERROR_VARIABLE log OUTPUT_QUIET)
  file(WRITE ${OUT}/${name}.log "${log}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} run exited ${rc}: see ${OUT}/${name}.log")
  endif()
  set(log "${log}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

# A new player plays the first tutorial battle before the first upload.
run(first 8400 ${SOCIAL_FIRST})
expect_in_order(first "${log}" "PlayFab: File upload success: cloud-save")
set(campaign ${OUT}/A/Saves/campaign.save)
file(READ ${campaign} good HEX)
file(READ ${campaign} head LIMIT 10 HEX)
file(REMOVE ${campaign}.previous)
# Bytes that are no save, written as hex back to the file.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${head}")
file(WRITE ${OUT}/cut.cmake "file(WRITE \"${campaign}\" \"${escaped}\")")
include(${OUT}/cut.cmake)

run(second 900 ${AGAIN})
expect_in_order(second "${log}" "campaign.save is unreadable" "PlayFab: Overriding from cloud"
                "LoginController: logged in")
# Nothing of the reset start reaches the cloud before the cloud copy is taken.
string(FIND "${log}" "PlayFab: Overriding from cloud" override)
string(FIND "${log}" "File upload success" upload)
if(NOT upload EQUAL -1 AND upload LESS override)
  message(FATAL_ERROR "second run: an upload came before the cloud copy was taken")
endif()
file(READ ${campaign} after HEX)
if(NOT after STREQUAL good)
  message(FATAL_ERROR "second run: campaign.save is not the cloud copy's")
endif()
