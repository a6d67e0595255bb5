# `duskbinder --headless --frames 5 --screenshot 5:shot.png` must write a PNG of the boot splash;
# a second run with an input script must accept the terms the way a player would.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${GAME} --headless --frames 5 --screenshot 5:shot.png --data-dir data
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc ERROR_VARIABLE log OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}:\n${log}")
endif()
if(NOT EXISTS ${OUT}/shot.png)
  message(FATAL_ERROR "no PNG written:\n${log}")
endif()
file(READ ${OUT}/shot.png magic LIMIT 8 HEX)
if(NOT magic STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "shot.png is not a PNG (starts ${magic})")
endif()
file(SIZE ${OUT}/shot.png size)
if(size LESS 2000)
  message(FATAL_ERROR "shot.png is only ${size} bytes: nothing was drawn")
endif()

# Seeded, so the platform's answers come at the next frame however busy the machine is.
execute_process(COMMAND ${GAME} --headless --frames 600 --seed 1 --input-script ${SCRIPT} --data-dir data
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc ERROR_VARIABLE log OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scripted run exited ${rc}:\n${log}")
endif()
string(FIND "${log}" "SceneTransitioner: terms accepted" pressed)
if(pressed EQUAL -1)
  message(FATAL_ERROR "the scripted tap did not accept the terms:\n${log}")
endif()
