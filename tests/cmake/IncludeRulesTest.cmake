# The include rules (cmake/IncludeRules.cmake) on two tiny trees: good/ follows them, bad/ has
# planted faults, each of which must be reported with its file, its include and its rule.
#   cmake -DSOURCE_DIR=<project> -P IncludeRulesTest.cmake
cmake_minimum_required(VERSION 3.25)
set(_fixture ${SOURCE_DIR}/tests/cmake/IncludeRules)
set(_check ${SOURCE_DIR}/cmake/IncludeRules.cmake)

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${_fixture}/good
  -DRULES_FILE=${_fixture}/rules.txt -P ${_check}
  RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "the tree that follows the rules was refused:\n${_out}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${_fixture}/bad
  -DRULES_FILE=${_fixture}/bad-rules.txt -P ${_check}
  RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(_result EQUAL 0)
  message(FATAL_ERROR "the planted includes were accepted:\n${_out}")
endif()
# Messages are wrapped by CMake's error printer: compare with the line breaks taken out.
string(REGEX REPLACE "\n *" " " _flat "${_out}")
foreach(_expected
    "low/Core.h: #include \"low/part/Part.h\": low includes only itself and the folders it depends on (), and low/part is not one of them"
    "low/part/Up.h: #include \"high/High.h\": the layer low includes only the layers below it (lowest first: low high)"
    "low/part/CMakeLists.txt: low depends on high, and the layer low builds only on the layers below it"
    "3 fault(s) against the folder rules")
  string(FIND "${_flat}" "${_expected}" _at)
  if(_at LESS 0)
    message(FATAL_ERROR "missing from the report: ${_expected}\nreport:\n${_out}")
  endif()
endforeach()
message(STATUS "the include rules accept the good tree and name every planted fault")
