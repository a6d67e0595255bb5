# `duskbinder --help` must describe every line an input script may hold.
execute_process(COMMAND ${GAME} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--help exited ${rc}:\n${err}")
endif()
foreach(words "--input-script F" "tap X Y" "tap-object PATH" "key NAME" "wait-active PATH"
              "\"at N\"" "\"after N\"" "#" "assets/input/accept_terms.txt")
  string(FIND "${out}" "${words}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--help does not mention ${words}:\n${out}")
  endif()
endforeach()
