# The layering check run on a small tree with one upward include in each kind of folder must
# fail and name each of them.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} "-DORDER=${ORDER}" -P ${CHECK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "the layering check passed a tree with upward includes")
endif()
foreach(expected
    "core/Low.h: #include \"high/High.h\"  (core includes high, which stands above it)"
    "high/High.cpp: #include \"scenes/Builder.h\"  (high includes scenes, which stands above it)"
    "engine/Loop.cpp: #include \"core/Low.h\"  (engine includes core, which stands above it)")
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the layering check did not report: ${expected}\nit said:\n${err}")
  endif()
endforeach()
# The includes that point down are not reported.
foreach(allowed "high/High.h" "core/Fine.h")
  string(FIND "${err}" "${allowed}:" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the layering check reported a downward include in ${allowed}:\n${err}")
  endif()
endforeach()
