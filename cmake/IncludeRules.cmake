# Include rules, checked over the sources at every configure (a few hundred milliseconds).
#
#   1. Declared dependencies: a folder's headers and sources include only their own folder and
#      the folders of the targets it depends on (its DEPS, followed through). Each library
#      names only libraries defined before it (wordgame_library refuses the others), so the
#      folders form a graph without loops, and an include against it stops the configure.
#   2. Layers: a file of one layer (base, platform, engine, framework ...; WORDGAME_LAYERS in
#      the top CMakeLists.txt, lowest first) includes only files of the layers below it.
#   3. Libraries include no file of the folders that are not libraries (tools, tests ...).
#
# A folder is declared with wordgame_declare_folder(<folder> <target> [deps...]) (wordgame_library
# does it; app/ declares itself); a sub-folder declared on its own is not part of its parent
# folder. Folders that are not declared (tests, tools, bench, fuzz) are not checked: they sit
# above everything and may reach whatever they exercise.
# Each fault is reported as "<file>: #include "<path>": <the rule it breaks>".
#
# Script mode, for the tests of the rules themselves:
#   cmake -DROOT=<tree> -DRULES_FILE=<file> -P IncludeRules.cmake
# where the file holds "layers <layer>..." and "<folder> <target> [deps...]" lines.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

function(wordgame_declare_folder folder target)
  string(JOIN "," _deps ${ARGN})
  set_property(GLOBAL APPEND PROPERTY WORDGAME_FOLDER_RULES "${folder}|${target}|${_deps}")
endfunction()

# Splits a declaration "folder|target|dep,dep" into the caller's <prefix>_folder, _target and
# _deps (a list).
macro(wordgame_split_folder_rule rule prefix)
  string(REPLACE "|" ";" _parts "${rule}")
  list(GET _parts 0 ${prefix}_folder)
  list(GET _parts 1 ${prefix}_target)
  list(GET _parts 2 ${prefix}_deps)
  string(REPLACE "," ";" ${prefix}_deps "${${prefix}_deps}")
endmacro()

# wordgame_check_includes(ROOT <dir> LAYERS <layer>... RULES <folder|target|dep,dep>...)
function(wordgame_check_includes)
  cmake_parse_arguments(ARG "" "ROOT" "LAYERS;RULES" ${ARGN})
  set(_folders "")
  set(_targets "")
  foreach(_rule IN LISTS ARG_RULES)
    wordgame_split_folder_rule("${_rule}" "")
    set(_target_of_${_folder} ${_target})
    set(_folder_of_${_target} ${_folder})
    set(_deps_of_${_target} ${_deps})
    list(APPEND _folders ${_folder})
    list(APPEND _targets ${_target})
  endforeach()

  # Every target's dependencies, followed through.
  foreach(_target IN LISTS _targets)
    set(_closure ${_deps_of_${_target}})
    set(_i 0)
    list(LENGTH _closure _n)
    while(_i LESS _n)
      list(GET _closure ${_i} _dep)
      foreach(_next IN LISTS _deps_of_${_dep})
        if(NOT _next IN_LIST _closure)
          list(APPEND _closure ${_next})
        endif()
      endforeach()
      math(EXPR _i "${_i} + 1")
      list(LENGTH _closure _n)
    endwhile()
    set(_closure_of_${_target} ${_closure})
  endforeach()

  # Deepest folders first, so that a file belongs to the innermost declared folder.
  set(_keyed "")
  foreach(_folder IN LISTS _folders)
    string(LENGTH "${_folder}" _len)
    math(EXPR _key "1000 + ${_len}")
    list(APPEND _keyed "${_key}|${_folder}")
  endforeach()
  list(SORT _keyed ORDER DESCENDING)
  set(_byDepth "")
  foreach(_entry IN LISTS _keyed)
    string(REGEX REPLACE "^[0-9]+\\|" "" _folder "${_entry}")
    list(APPEND _byDepth ${_folder})
  endforeach()

  set(_errors "")
  foreach(_folder IN LISTS _folders)
    set(_self ${_target_of_${_folder}})
    string(REGEX REPLACE "/.*" "" _selfTop "${_folder}")
    list(FIND ARG_LAYERS "${_selfTop}" _selfLayer)
    file(GLOB_RECURSE _files RELATIVE "${ARG_ROOT}"
      "${ARG_ROOT}/${_folder}/*.h" "${ARG_ROOT}/${_folder}/*.cpp")
    foreach(_file IN LISTS _files)
      # Skip files of a declared sub-folder: they answer to its rules.
      get_filename_component(_dir "${_file}" DIRECTORY)
      if(NOT DEFINED _owner_${_dir})
        _wordgame_owner("${_dir}" _owner_${_dir})
      endif()
      if(NOT _owner_${_dir} STREQUAL _folder)
        continue()
      endif()
      file(STRINGS "${ARG_ROOT}/${_file}" _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
      foreach(_line IN LISTS _lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" _path "${_line}")
        string(REGEX REPLACE "/.*" "" _top "${_path}")
        if(_top STREQUAL _path OR NOT IS_DIRECTORY "${ARG_ROOT}/${_top}")
          continue()  # a library's header (SDL.h), not one of ours
        endif()
        get_filename_component(_incDir "${_path}" DIRECTORY)
        if(NOT DEFINED _owner_${_incDir})
          _wordgame_owner("${_incDir}" _owner_${_incDir})
        endif()
        set(_owner "${_owner_${_incDir}}")
        set(_where "${_file}: #include \"${_path}\"")
        if(_owner STREQUAL "")
          list(APPEND _errors "${_where}: ${_folder} includes only the folders of libraries")
          continue()
        endif()
        if(_owner STREQUAL _folder)
          continue()
        endif()
        set(_ownerTarget ${_target_of_${_owner}})
        if(NOT _ownerTarget IN_LIST _closure_of_${_self})
          set(_allowed "")
          foreach(_dep IN LISTS _closure_of_${_self})
            if(DEFINED _folder_of_${_dep})
              list(APPEND _allowed ${_folder_of_${_dep}})
            endif()
          endforeach()
          string(JOIN " " _allowed ${_allowed})
          list(APPEND _errors "${_where}: ${_folder} includes only itself and the folders it \
depends on (${_allowed}), and ${_owner} is not one of them")
          continue()
        endif()
        list(FIND ARG_LAYERS "${_top}" _incLayer)
        if(_selfLayer GREATER_EQUAL 0 AND _incLayer GREATER_EQUAL 0
           AND NOT _top STREQUAL _selfTop AND NOT _incLayer LESS _selfLayer)
          string(JOIN " " _order ${ARG_LAYERS})
          list(APPEND _errors "${_where}: the layer ${_selfTop} includes only the layers below \
it (lowest first: ${_order})")
        endif()
      endforeach()
    endforeach()
  endforeach()

  # A layer's library depends only on libraries of the layers below it.
  foreach(_target IN LISTS _targets)
    set(_folder ${_folder_of_${_target}})
    string(REGEX REPLACE "/.*" "" _selfTop "${_folder}")
    list(FIND ARG_LAYERS "${_selfTop}" _selfLayer)
    if(_selfLayer LESS 0)
      continue()
    endif()
    foreach(_dep IN LISTS _deps_of_${_target})
      if(NOT DEFINED _folder_of_${_dep})
        continue()
      endif()
      string(REGEX REPLACE "/.*" "" _depTop "${_folder_of_${_dep}}")
      list(FIND ARG_LAYERS "${_depTop}" _depLayer)
      if(_depLayer GREATER_EQUAL 0 AND NOT _depTop STREQUAL _selfTop
         AND NOT _depLayer LESS _selfLayer)
        list(APPEND _errors "${_folder}/CMakeLists.txt: ${_target} depends on ${_dep}, and the \
layer ${_selfTop} builds only on the layers below it")
      endif()
    endforeach()
  endforeach()

  if(_errors)
    list(LENGTH _errors _count)
    string(JOIN "\n  " _text ${_errors})
    message(FATAL_ERROR "${_count} fault(s) against the folder rules (cmake/IncludeRules.cmake):\n  ${_text}")
  endif()
endfunction()

# The innermost declared folder that holds dir ("" for none); reads _byDepth of the caller.
macro(_wordgame_owner dir out)
  set(${out} "")
  foreach(_candidate IN LISTS _byDepth)
    string(FIND "${dir}/" "${_candidate}/" _at)
    if(_at EQUAL 0)
      set(${out} "${_candidate}")
      break()
    endif()
  endforeach()
endmacro()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  file(STRINGS "${RULES_FILE}" _ruleLines)
  set(_layers "")
  set(_rules "")
  foreach(_line IN LISTS _ruleLines)
    string(REGEX REPLACE "[ \t]+" ";" _words "${_line}")
    list(POP_FRONT _words _first)
    if(_first STREQUAL "layers")
      set(_layers ${_words})
    elseif(_first)
      list(POP_FRONT _words _target)
      string(JOIN "," _deps ${_words})
      list(APPEND _rules "${_first}|${_target}|${_deps}")
    endif()
  endforeach()
  wordgame_check_includes(ROOT "${ROOT}" LAYERS ${_layers} RULES ${_rules})
  message(STATUS "includes follow the folder rules")
endif()
