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

if(WORDGAME_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(wordgame_options INTERFACE ${_san})
  target_link_options(wordgame_options INTERFACE ${_san})
endif()

# wordgame_library(<name> [DEPS targets...])
# One library per source folder: every .cpp below the folder is part of it.
function(wordgame_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_sources)
    add_library(${name} STATIC ${_sources})
    target_link_libraries(${name} PUBLIC wordgame_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE wordgame_options ${ARG_DEPS})
  endif()
endfunction()

# wordgame_tests(<folder> [DEPS targets...])
# One test executable per folder under tests/, registered test by test with CTest.
function(wordgame_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT _sources)
    return()
  endif()
  string(REPLACE "/" "_" _name "tests_${folder}")
  add_executable(${_name} ${_sources})
  target_link_libraries(${_name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${_name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "WORDGAME_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content")
endfunction()
