# Two headless runs on one data folder. The first, with SCRIPT accepting the terms, must go from
# the boot scene through the loading scene into the main scene, each step logged under its
# feature's prefix; the second must need no agreement and load the saves the first one left.
# Seeded runs take every platform answer at the next frame: an unseeded headless loop can
# outrun a worker's fetch by hundreds of frames on a busy machine.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

# The first battle is a real one: long enough to win it, on a seed its lone Zombie wins.
run_game(first --input-script ${SCRIPT} ${FIRST_BATTLE_RUN})
expect_in_order(first "${log}"
  "SceneTransitioner: started in scene 0 (Boot)"
  "SceneTransitioner: scene 0 -> 1 (full chain)"
  "SceneTransitioner: loading scene ready"
  "SceneTransitioner: remote configuration"
  "SceneTransitioner: saves loaded"
  "SceneTransitioner: waiting for the terms agreement"
  "SceneTransitioner: terms accepted"
  "LoginController: logged in"
  "SceneTransitioner: scene 1 (Main) shown")

run_game(second --input-script ${GUEST})
expect_absent(second "${log}" "waiting for the terms agreement")
expect_in_order(second "${log}"
  "SceneTransitioner: started in scene 0 (Boot)"
  "SceneTransitioner: loading scene ready"
  "DataManager: Save loaded settings.save"
  "SceneTransitioner: saves loaded"
  "SceneTransitioner: scene 1 (Main) shown")
string(FIND "${log}" "DataManager: Save loaded rating.save" rating)
if(rating EQUAL -1)
  message(FATAL_ERROR "second run: the rating record of the first run was not loaded: see ${OUT}/second.log")
endif()
