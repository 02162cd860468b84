# One precompiled header for every C++ target of the project, and one more for the tests.
#
# The project's sources are small next to the standard and JSON headers that each of them parses:
# without a precompiled header most of a compile is that same parse, again for every source. Two
# targets own the precompiled headers (the game's and the tests', which adds the test framework);
# every other target reuses one of them, so each is compiled once per build. Only headers that
# never change with the project belong here: a change of ours then rebuilds what it did before.
#
# wordgame_precompile_headers() runs once, after every target is defined. WORDGAME_PCH=OFF builds
# without (for example to check that each source includes what it uses).

option(WORDGAME_PCH "Compile the standard, JSON and test headers once and reuse them" ON)

set(_wordgame_pch_headers
  <algorithm> <any> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <exception>
  <filesystem> <fstream> <functional> <map> <memory> <mutex> <optional> <set> <sstream>
  <stdexcept> <string> <string_view> <thread> <unordered_map> <utility> <variant> <vector>
  <nlohmann/json.hpp>)

# Appends to out_var every target defined in dir and the folders below it.
function(_wordgame_targets_below dir out_var)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_sub IN LISTS _subdirs)
    _wordgame_targets_below(${_sub} _below)
    list(APPEND _targets ${_below})
  endforeach()
  set(${out_var} ${_targets} PARENT_SCOPE)
endfunction()

function(wordgame_precompile_headers)
  if(NOT WORDGAME_PCH)
    return()
  endif()
  # g++ 12 no longer counts the standard library's inline code as a system header's once it comes
  # from a precompiled header, and so reports the optimiser's well-known false positives on the
  # copies inside std::string (bounds, overflow and overlap of a memcpy it inlined). Those checks
  # are off for it; the sanitizer build checks every access at run time instead.
  set(_gcc12 $<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>)
  target_compile_options(wordgame_options INTERFACE
    "$<${_gcc12}:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread;-Wno-restrict>")
  # A precompiled header is used only where the macros it was made with are the same. SDL's flags
  # define _REENTRANT (glibc's old name for thread-safe declarations, which change nothing today)
  # for the engine and every target above it: define it everywhere, so one header serves them all.
  target_compile_definitions(wordgame_options INTERFACE _REENTRANT)
  set(_source ${PROJECT_BINARY_DIR}/pch/pch.cpp)
  file(CONFIGURE OUTPUT ${_source} CONTENT "// The source of the precompiled headers' targets.\n")
  add_library(wordgame_pch STATIC ${_source})
  target_link_libraries(wordgame_pch PRIVATE wordgame_options nlohmann_json::nlohmann_json)
  target_precompile_headers(wordgame_pch PRIVATE ${_wordgame_pch_headers})
  if(TARGET GTest::gmock)
    add_library(wordgame_test_pch STATIC ${_source})
    target_link_libraries(wordgame_test_pch PRIVATE wordgame_options nlohmann_json::nlohmann_json
                                                    GTest::gmock GTest::gtest
                                                    wordgame_test_options)
    target_precompile_headers(wordgame_test_pch PRIVATE ${_wordgame_pch_headers}
                              <gtest/gtest.h> <gmock/gmock.h>)
  endif()

  _wordgame_targets_below(${PROJECT_SOURCE_DIR} _targets)
  foreach(_target IN LISTS _targets)
    get_target_property(_type ${_target} TYPE)
    if(NOT _type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR _target MATCHES "^wordgame(_test)?_pch$")
      continue()
    endif()
    if(TARGET wordgame_test_pch AND _target MATCHES "^(tests_.*|test_support)$")
      target_precompile_headers(${_target} REUSE_FROM wordgame_test_pch)
    else()
      target_precompile_headers(${_target} REUSE_FROM wordgame_pch)
    endif()
  endforeach()
endfunction()
