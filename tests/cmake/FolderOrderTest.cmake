# The game's own folder order (the rules the configure wrote to include-rules.txt) on a copy of
# the layers whose sub-folders are libraries: the copy as it stands passes, and one include
# planted against the order in each of them is refused with its file and its rule.
#   cmake -DSOURCE_DIR=<project> -DRULES_FILE=<build>/include-rules.txt -DWORK_DIR=<dir>
#         -P FolderOrderTest.cmake
cmake_minimum_required(VERSION 3.25)
set(_check ${SOURCE_DIR}/cmake/IncludeRules.cmake)
set(_layers flow puzzle presentation)

file(REMOVE_RECURSE ${WORK_DIR})
foreach(_layer IN LISTS _layers)
  file(COPY ${SOURCE_DIR}/${_layer} DESTINATION ${WORK_DIR} FILES_MATCHING PATTERN "*.h"
       PATTERN "*.cpp")
endforeach()

function(run_check out_result out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK_DIR} -DRULES_FILE=${RULES_FILE}
    -P ${_check} RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  set(${out_result} ${_result} PARENT_SCOPE)
  string(REGEX REPLACE "\n *" " " _flat "${_out}")
  set(${out_text} "${_flat}" PARENT_SCOPE)
endfunction()

run_check(_result _out)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "the game's folders as they stand were refused:\n${_out}")
endif()

# A lower folder reaching up: the board's model the level screen, the flow's helpers the game
# manager, the panels a widget.
set(_planted
  "puzzle/model/Planted.h|puzzle/screen/MainGamePanel.h|puzzle/model includes only itself and the folders it depends on"
  "flow/shared/Planted.h|flow/game/GameMgr.h|flow/shared includes only itself and the folders it depends on"
  "presentation/panels/Planted.h|presentation/widgets/EffectMgr.h|presentation/panels includes only itself and the folders it depends on")
foreach(_entry IN LISTS _planted)
  string(REPLACE "|" ";" _parts "${_entry}")
  list(GET _parts 0 _file)
  list(GET _parts 1 _include)
  file(WRITE ${WORK_DIR}/${_file} "#pragma once\n#include \"${_include}\"\n")
endforeach()
run_check(_result _out)
if(_result EQUAL 0)
  message(FATAL_ERROR "the includes planted against the order were accepted:\n${_out}")
endif()
foreach(_entry IN LISTS _planted)
  string(REPLACE "|" ";" _parts "${_entry}")
  list(GET _parts 0 _file)
  list(GET _parts 1 _include)
  list(GET _parts 2 _rule)
  string(FIND "${_out}" "${_file}: #include \"${_include}\": ${_rule}" _at)
  if(_at LESS 0)
    message(FATAL_ERROR "missing from the report: ${_file} -> ${_include}\nreport:\n${_out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "the game's folder order holds and refuses an include against it")
