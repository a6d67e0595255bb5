# backendtool on the back-end folder of a game that made its account: it lists the account,
# puts a mail into it and sets its age; the next start loads that mail into the "mailbox" save.
# Arguments it cannot use exit 2, an unknown account or folder 1.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(run_game name script)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DUSK_NTP_SERVER=127.0.0.1
                          ${GAME} --headless --frames 900 --seed 8 --data-dir ${OUT}/data
                          --input-script ${script}
                  RESULT_VARIABLE rc ERROR_VARIABLE log OUTPUT_QUIET)
  file(WRITE ${OUT}/${name}.log "${log}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} run exited ${rc}: see ${OUT}/${name}.log")
  endif()
endfunction()

# `expected` is the exit code; the tool's standard output lands in `out`.
function(tool expected)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE o
                  ERROR_VARIABLE e)
  if(NOT rc EQUAL expected)
    message(FATAL_ERROR "backendtool ${ARGN} exited ${rc}, not ${expected}: ${o}${e}")
  endif()
  string(STRIP "${o}" o)
  set(out "${o}" PARENT_SCOPE)
endfunction()

run_game(first ${ASSETS}/input/accept_terms.txt)
set(folder ${OUT}/data/Backend)
tool(0 ${folder} accounts)
if(NOT out MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "not one account listed: \"${out}\"")
endif()
set(player ${out})
tool(0 ${folder} mail --player ${player} --title "Welcome" --currency NE=5 --skin 3:1)
if(NOT out MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "no instance id printed: \"${out}\"")
endif()
tool(0 ${folder} created --days-ago 30)

tool(2 ${folder} mail --currency NE=lots)
tool(2 ${folder} mail --id potion)
tool(2 ${folder} created)
tool(1 ${folder} mail --player nobody)
tool(1 ${OUT}/nowhere accounts)

file(REMOVE ${OUT}/data/Saves/mailbox)
run_game(second ${ASSETS}/input/choose_guest.txt)
if(NOT EXISTS ${OUT}/data/Saves/mailbox)
  message(FATAL_ERROR "the mail was not loaded into the mailbox: see ${OUT}/second.log")
endif()
