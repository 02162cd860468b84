# Checks that every sound the code plays by a literal name has its clip in the sound folder:
# the first argument of AudioMgr's play calls (PlaySound, PlaySoundShoot, PlaySoundSingleton,
# PlayBg, PlayMusicWithBgm, ChangeAudioClip) and of the board's PlaySound, wherever it is a
# string literal. A name without SOUNDS/<name>.ogg fails the check, naming the file and line that
# plays it. Names built at run time ("select_m" + n) are not seen here; the sound inventory
# (tools/sounds/sounds.tsv, checked by soundcheck) lists those.
# Usage: cmake -DSOURCES=<folder;folder...> -DSOUNDS=<folder> -P CheckPlayedSounds.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT IS_DIRECTORY "${SOUNDS}")
  message(FATAL_ERROR "no sound folder ${SOUNDS}")
endif()

set(call_regex
    "(PlaySound|PlaySoundShoot|PlaySoundSingleton|PlayBg|PlayMusicWithBgm|ChangeAudioClip)\\(\"([^\"]*)\"")
set(errors "")
set(checked 0)
foreach(folder IN LISTS SOURCES)
  file(GLOB_RECURSE files "${folder}/*.cpp" "${folder}/*.h")
  foreach(path IN LISTS files)
    file(STRINGS "${path}" lines REGEX "${call_regex}" ENCODING UTF-8)
    if(NOT lines)
      continue()
    endif()
    # The line numbers, for the message: read the whole file once more.
    file(STRINGS "${path}" all ENCODING UTF-8)
    set(number 0)
    foreach(line IN LISTS all)
      math(EXPR number "${number} + 1")
      string(REGEX MATCHALL "${call_regex}" calls "${line}")
      foreach(call IN LISTS calls)
        string(REGEX REPLACE "${call_regex}" "\\2" name "${call}")
        math(EXPR checked "${checked} + 1")
        if(NOT EXISTS "${SOUNDS}/${name}.ogg")
          string(APPEND errors "\n  ${path}:${number}: plays \"${name}\", which has no ${name}.ogg")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(errors)
  message(FATAL_ERROR "sounds played by name but missing from ${SOUNDS}:${errors}")
endif()
message(STATUS "${checked} played sound names, each with its clip")
