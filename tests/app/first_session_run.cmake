# A new player's first session on one data folder: FIRST accepts the terms and plays the first
# tutorial battle through its steps to the victory and home; SECOND, the next start, plays the
# new-stage tutorial into the second battle. Both tutorials are saved done on the way.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

run_game(first --input-script ${FIRST} ${FIRST_BATTLE_RUN})
expect_in_order(first "${log}"
  "TutorialManager: entering the tutorial battle"
  "SceneTransitioner: scene 5 (Tutorial) shown"
  "SceneTransitioner: scene 5 -> 1 (full chain)"
  "SceneTransitioner: scene 1 (Main) shown")
expect_absent(first "${log}" "the tutorial battle is won")

run_game(second --input-script ${SECOND} --frames 3000)
expect_absent(second "${log}" "entering the tutorial battle")
expect_in_order(second "${log}"
  "SceneTransitioner: scene 1 (Main) shown"
  "SceneTransitioner: scene 1 -> 6 (full chain)"
  "SceneTransitioner: scene 6 (Tutorial2) shown")
if(NOT EXISTS ${OUT}/data/Saves/tutorial2.save)
  message(FATAL_ERROR "no tutorial save after the first session: see ${OUT}")
endif()
