# `duskbinder --talent-editor Necromancer` with a scripted tap and N key: a screenshot of the
# branch with its new, selected node; the branch file is only ever written by S.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(SHA256 ${BRANCH} before)
execute_process(COMMAND ${GAME} --headless --talent-editor Necromancer --frames 20
                        --input-script ${SCRIPT} --screenshot 18:editor.png --data-dir data
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc ERROR_VARIABLE log OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}:\n${log}")
endif()
if(NOT EXISTS ${OUT}/editor.png)
  message(FATAL_ERROR "no PNG written:\n${log}")
endif()
file(SIZE ${OUT}/editor.png size)
if(size LESS 5000)
  message(FATAL_ERROR "editor.png is only ${size} bytes: nothing was drawn")
endif()
file(SHA256 ${BRANCH} after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the branch file changed without S")
endif()
