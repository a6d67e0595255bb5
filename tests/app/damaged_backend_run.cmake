# A first headless run leaves saves and a back-end database; the database is then overwritten
# with bytes that are no database. The second run must still reach the main scene, load the
# first run's saves, keep the broken file aside, say so in its log and show the player a dialog
# that closes.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

# The first battle is a real one: long enough to win it, on a seed its lone Zombie wins.
run_game(first --input-script ${SCRIPT} ${FIRST_BATTLE_RUN})
expect_in_order(first "${log}" "LoginController: logged in" "SceneTransitioner: scene 1 (Main) shown")
set(db ${OUT}/data/Backend/backend.sqlite)
if(NOT EXISTS ${db})
  message(FATAL_ERROR "first run left no ${db}")
endif()
file(GLOB saves RELATIVE ${OUT}/data/Saves ${OUT}/data/Saves/*.save)
string(REPEAT "not a database, only noise. " 400 noise)
file(WRITE ${db} "${noise}")

run_game(second --input-script ${GUEST})
expect_in_order(second "${log}"
  "SceneTransitioner: started in scene 0 (Boot)"
  "DataManager: Save loaded settings.save"
  "was damaged"
  "LoginController: logged in"
  "SceneTransitioner: scene 1 (Main) shown")
expect_absent(second "${log}" "is unreadable")
# The script waits for the dialog's OK and taps it: a wait left open is logged at the end.
expect_absent(second "${log}" "when the run ended")
file(GLOB kept ${OUT}/data/Backend/backend.sqlite.damaged-*)
list(LENGTH kept count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "second run: the broken database was not kept aside (${kept})")
endif()
file(READ ${kept} keptText)
if(NOT keptText STREQUAL noise)
  message(FATAL_ERROR "second run: ${kept} does not hold the broken file as it was")
endif()
foreach(save ${saves})
  if(NOT EXISTS ${OUT}/data/Saves/${save})
    message(FATAL_ERROR "second run: ${save} of the first run is gone")
  endif()
endforeach()
