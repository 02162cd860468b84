# Shared settings and helpers for every target of the project.

add_library(wordgame_options INTERFACE)
target_compile_options(wordgame_options INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
  $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
target_include_directories(wordgame_options INTERFACE ${PROJECT_SOURCE_DIR})
# The version code grows with every release: major * 10000 + minor * 100 + patch.
math(EXPR WORDGAME_VERSION_CODE
  "${PROJECT_VERSION_MAJOR} * 10000 + ${PROJECT_VERSION_MINOR} * 100 + ${PROJECT_VERSION_PATCH}")
target_compile_definitions(wordgame_options INTERFACE
  WORDGAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  WORDGAME_VERSION_NAME="${PROJECT_VERSION}"
  WORDGAME_VERSION_CODE=${WORDGAME_VERSION_CODE})
# Programs record only the shared libraries they call, so none is loaded at start for nothing.
target_link_options(wordgame_options INTERFACE "LINKER:--as-needed")
# Linked programs keep their debug information compressed: a build tree holds some forty of them.
target_link_options(wordgame_options INTERFACE "LINKER:--compress-debug-sections=zlib")

# lld links the large test and benchmark programs several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" WORDGAME_HAVE_LLD)
if(WORDGAME_HAVE_LLD)
  target_link_options(wordgame_options INTERFACE -fuse-ld=lld)
endif()

if(WORDGAME_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # The sanitizers' reports need line numbers, not full debug information; and at -O1 the checks
  # stay as exact while the instrumented code compiles much faster than at -O2.
  target_compile_options(wordgame_options INTERFACE -O1 -g1)
  target_compile_options(wordgame_options INTERFACE ${_san})
  target_link_options(wordgame_options INTERFACE ${_san})
endif()

include(IncludeRules)

# wordgame_library(<name> [DEPS targets...])
# One library per source folder: every .cpp below the folder is part of it, except those of a
# sub-folder with a CMakeLists.txt of its own (a library of its own). DEPS name only libraries
# defined before this one, so the folders form a graph without loops; the include rules
# (cmake/IncludeRules.cmake) then hold the sources to it.
function(wordgame_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE _libraries CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(_sources "")
  foreach(_source IN LISTS _all)
    set(_own TRUE)
    foreach(_library IN LISTS _libraries)
      get_filename_component(_dir ${_library} DIRECTORY)
      string(FIND "${_source}" "${_dir}/" _at)
      if(_at EQUAL 0)
        set(_own FALSE)
        break()
      endif()
    endforeach()
    if(_own)
      list(APPEND _sources ${_source})
    endif()
  endforeach()
  foreach(_dep IN LISTS ARG_DEPS)
    if(NOT TARGET ${_dep} AND NOT _dep MATCHES "::")
      message(FATAL_ERROR "${name}: \"${_dep}\" is not a library defined before it (a folder "
        "builds only on folders below it)")
    endif()
  endforeach()
  file(RELATIVE_PATH _folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  wordgame_declare_folder(${_folder} ${name} ${ARG_DEPS})
  if(_sources)
    add_library(${name} STATIC ${_sources})
    target_link_libraries(${name} PUBLIC wordgame_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE wordgame_options ${ARG_DEPS})
  endif()
endfunction()

# Every test folder compiles its sources a few at a time as one source, so the headers they share
# are read and their templates instantiated once per batch rather than once per test file. What a
# test file defines outside its classes and functions then needs a name of its own within the
# folder: the UnityTestNames test (scripts/unity_names.py) names any that two files share, before a
# change of batches puts them together. WORDGAME_UNITY_TESTS=OFF compiles every test file alone (to
# check its includes).
option(WORDGAME_UNITY_TESTS "Compile the test folders in batches" ON)
set(WORDGAME_UNITY_BATCH 16 CACHE STRING "Test files compiled together in a test folder")
# A batch of sixteen takes up to about 2 GB to compile: Ninja runs no more of them at once than
# the machine's memory holds at 2.5 GB each, whatever the job count.
cmake_host_system_information(RESULT _wordgame_memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR _wordgame_batch_jobs "${_wordgame_memory_mib} / 2560")
if(_wordgame_batch_jobs LESS 1)
  set(_wordgame_batch_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS wordgame_test_batches=${_wordgame_batch_jobs})

# The tests' own code (test folders, their support library and its precompiled header) is
# compiled for a quick build, not for quick code: optimising the test bodies and the test
# framework's expanded assertions is a third of what a test batch costs to compile,
# while the game's code the tests exercise keeps the build type's optimisation. Under the
# sanitizers unoptimised code keeps every check, each access instrumented as written.
set(WORDGAME_TEST_OPTIMIZE -O0 CACHE STRING
    "Optimisation of the tests' own code (the game's code keeps the build type's)")
add_library(wordgame_test_options INTERFACE)
target_compile_options(wordgame_test_options INTERFACE ${WORDGAME_TEST_OPTIMIZE})

# The project's headers that bring in OpenSSL (directly, through the HTTP library or through
# each other). OpenSSL declares a global type UI, which the game's namespace UI clashes with: a
# test file that includes one of these compiles alone, outside the batches, as it did before.
function(_wordgame_openssl_headers out_var)
  get_property(_known GLOBAL PROPERTY WORDGAME_OPENSSL_HEADERS SET)
  if(NOT _known)
    set(_folders ${WORDGAME_LAYERS} app tests tools)
    list(TRANSFORM _folders REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/*.h")
    file(GLOB_RECURSE _headers RELATIVE ${PROJECT_SOURCE_DIR} ${_folders})
    set(_pattern "<(httplib\\.h|openssl/)")
    set(_found "")
    set(_grew TRUE)
    while(_grew)
      set(_grew FALSE)
      foreach(_header IN LISTS _headers)
        if(NOT _header IN_LIST _found)
          file(STRINGS ${PROJECT_SOURCE_DIR}/${_header} _hits REGEX "^#include (${_pattern})")
          if(_hits)
            list(APPEND _found ${_header})
            string(REPLACE "." "\\." _escaped ${_header})
            string(APPEND _pattern "|\"${_escaped}\"")
            set(_grew TRUE)
          endif()
        endif()
      endforeach()
    endwhile()
    set_property(GLOBAL PROPERTY WORDGAME_OPENSSL_HEADERS "${_pattern}")
  endif()
  get_property(_pattern GLOBAL PROPERTY WORDGAME_OPENSSL_HEADERS)
  set(${out_var} "${_pattern}" PARENT_SCOPE)
endfunction()

# wordgame_tests(<folder> [TIMEOUT seconds] [DEPS targets...])
# One test executable per folder under tests/, registered test by test with CTest. TIMEOUT gives
# each test of the folder its own limit, for folders whose tests run the whole program many times.
# Drops from the list named by list_var the files under folder (a path, not a pattern).
function(_wordgame_drop_under list_var folder)
  set(_kept "")
  foreach(_file IN LISTS ${list_var})
    string(FIND "${_file}" "${folder}/" _at)
    if(NOT _at EQUAL 0)
      list(APPEND _kept ${_file})
    endif()
  endforeach()
  set(${list_var} ${_kept} PARENT_SCOPE)
endfunction()

function(wordgame_tests folder)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT _sources)
    return()
  endif()
  # A sub-folder with a test program of its own (wordgame_tests(collections/pets ...)) is not part
  # of its parent folder's program, whichever of the two is declared first.
  set(_here ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  get_property(_declared GLOBAL PROPERTY WORDGAME_TEST_FOLDERS)
  set(_parents "")
  foreach(_other IN LISTS _declared)
    string(FIND "${_other}/" "${_here}/" _inside)
    string(FIND "${_here}/" "${_other}/" _outside)
    if(_inside EQUAL 0)
      _wordgame_drop_under(_sources ${_other})
    elseif(_outside EQUAL 0)
      list(APPEND _parents ${_other})
    endif()
  endforeach()
  foreach(_parent IN LISTS _parents)
    file(RELATIVE_PATH _relative ${CMAKE_CURRENT_SOURCE_DIR} ${_parent})
    string(REPLACE "/" "_" _parent_target "tests_${_relative}")
    get_target_property(_parent_sources ${_parent_target} SOURCES)
    _wordgame_drop_under(_parent_sources ${_here})
    set_target_properties(${_parent_target} PROPERTIES SOURCES "${_parent_sources}")
  endforeach()
  if(NOT _sources)
    return()
  endif()
  string(REPLACE "/" "_" _name "tests_${folder}")
  add_executable(${_name} ${_sources})
  target_link_libraries(${_name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main
                                         wordgame_test_options)
  if(WORDGAME_UNITY_TESTS)
    set_target_properties(${_name} PROPERTIES UNITY_BUILD ON
                                              UNITY_BUILD_BATCH_SIZE ${WORDGAME_UNITY_BATCH}
                                              JOB_POOL_COMPILE wordgame_test_batches)
    _wordgame_openssl_headers(_openssl)
    foreach(_source IN LISTS _sources)
      file(STRINGS ${_source} _hits REGEX "^#include (${_openssl})")
      if(_hits)
        set_source_files_properties(${_source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
  set_property(GLOBAL APPEND PROPERTY WORDGAME_TEST_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  # A test that reaches the default data folder (preferences, downloads) writes under the build
  # tree, never into the machine's own: one test's saved language must not leak into the next run.
  set(_data_home ${CMAKE_BINARY_DIR}/tests/data-home/${folder})
  file(MAKE_DIRECTORY ${_data_home})
  set(_properties ENVIRONMENT
      "WORDGAME_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content;XDG_DATA_HOME=${_data_home}")
  if(ARG_TIMEOUT)
    list(APPEND _properties TIMEOUT ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${_name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ${_properties})
endfunction()

# Checks every declared folder's includes (see cmake/IncludeRules.cmake) now, and again at build
# time whenever one of their files changes. Call once, after every folder is added.
function(wordgame_check_all_includes)
  get_property(_rules GLOBAL PROPERTY WORDGAME_FOLDER_RULES)
  wordgame_check_includes(ROOT ${PROJECT_SOURCE_DIR} LAYERS ${WORDGAME_LAYERS} RULES ${_rules})
  string(JOIN " " _lines layers ${WORDGAME_LAYERS})
  set(_files "")
  foreach(_rule IN LISTS _rules)
    wordgame_split_folder_rule("${_rule}" "")
    string(JOIN " " _deps ${_deps})
    string(APPEND _lines "\n${_folder} ${_target} ${_deps}")
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${_folder}/*.h ${PROJECT_SOURCE_DIR}/${_folder}/*.cpp)
    list(APPEND _files ${_found})
  endforeach()
  list(REMOVE_DUPLICATES _files)
  # Written only when it changes, so a configure alone does not re-run the check.
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include-rules.txt CONTENT "${_lines}\n" @ONLY)
  set(_stamp ${PROJECT_BINARY_DIR}/include-rules.stamp)
  add_custom_command(OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}
      -DRULES_FILE=${PROJECT_BINARY_DIR}/include-rules.txt
      -P ${PROJECT_SOURCE_DIR}/cmake/IncludeRules.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
    DEPENDS ${_files} ${PROJECT_SOURCE_DIR}/cmake/IncludeRules.cmake
      ${PROJECT_BINARY_DIR}/include-rules.txt
    COMMENT "Checking includes against the folder rules"
    VERBATIM)
  add_custom_target(include_rules ALL DEPENDS ${_stamp})
endfunction()
