# Checks that every sprite, template and localisation key the game names by a literal exists in
# the content folder, so a typo or a forgotten file fails here rather than as an empty image, a
# panel that never opens or a raw key on screen. Where the names are looked for:
#  - sprites: the first argument of GetSprite / GetThemeSprite / FindSprite / LoadSprite in the
#    code, and the "sprite" / "...Sprite" fields of the templates under CONTENT/UI. A bare name
#    must be a row of the sprite manifest; a path ("Art/ui/btn_close") must be CONTENT/<path>.png.
#    GetThemeSprite("_block_") adds the theme's colour number: "_block_1" must exist.
#  - templates: template path constants in the code (kTemplate = "UI/Board/GridLetterTile",
#    kTemplatePath, uiRootPath, LoadSync<engine::UITemplate>("...")) and the panels' own
#    kUIInfo{"Name", ...}, which opens "UI/Panels/Name"; each must be CONTENT/<path>.template.json
#    (a leading "Resources/" is the loader's prefix and is dropped).
#  - keys: the first argument of GetCurrentLanguageStr in the code, and the "key" fields of the
#    templates' text components; each must be a "key" of CONTENT/Localization/English/strings.json.
# Names built at run time ("block_skin_" + id: a literal followed by "+") are not seen here. Comment lines are skipped, so
# the usage examples in headers are not taken for uses.
# A missing name fails the check, naming it and the file and line that wants it.
# Usage: cmake -DSOURCES=<folder;folder...> -DCONTENT=<folder> -DSPRITES=<sprites.tsv>
#              -P CheckNamedContent.cmake
cmake_minimum_required(VERSION 3.20)
foreach(needed IN ITEMS CONTENT SPRITES)
  if(NOT EXISTS "${${needed}}")
    message(FATAL_ERROR "no ${needed} at ${${needed}}")
  endif()
endforeach()
set(strings_file "${CONTENT}/Localization/English/strings.json")
if(NOT EXISTS "${strings_file}")
  message(FATAL_ERROR "no ${strings_file}")
endif()

# Known sprite names: the first column of the manifest's rows (comment lines start with "#").
file(STRINGS "${SPRITES}" manifest_rows REGEX "^[^#\t][^\t]*\t" ENCODING UTF-8)
set(sprite_names "")
foreach(row IN LISTS manifest_rows)
  string(REGEX REPLACE "\t.*" "" name "${row}")
  list(APPEND sprite_names "${name}")
endforeach()

# Known keys: every "key" of the English string table (a list of {"key": ..., "data": ...}).
file(READ "${strings_file}" strings_text)
string(REGEX MATCHALL "\"key\" *: *\"[^\"]*\"" key_fields "${strings_text}")
set(known_keys "")
foreach(field IN LISTS key_fields)
  string(REGEX REPLACE ".*: *\"([^\"]*)\"" "\\1" key "${field}")
  list(APPEND known_keys "${key}")
endforeach()

set(errors "")
set(checked 0)

function(check_sprite name where)
  if(name MATCHES "/")
    if(NOT EXISTS "${CONTENT}/${name}.png")
      set(errors "${errors}\n  ${where}: wants sprite \"${name}\", which has no ${name}.png"
          PARENT_SCOPE)
    endif()
  elseif(NOT name IN_LIST sprite_names)
    set(errors "${errors}\n  ${where}: wants sprite \"${name}\", which no manifest row names"
        PARENT_SCOPE)
  endif()
endfunction()

function(check_template path where)
  string(REGEX REPLACE "^Resources/" "" path "${path}")
  if(NOT EXISTS "${CONTENT}/${path}.template.json")
    set(errors "${errors}\n  ${where}: wants template \"${path}\", which has no ${path}.template.json"
        PARENT_SCOPE)
  endif()
endfunction()

function(check_key key where)
  if(NOT key IN_LIST known_keys)
    set(errors "${errors}\n  ${where}: wants text key \"${key}\", which English strings.json lacks"
        PARENT_SCOPE)
  endif()
endfunction()

# Each use form: a regex whose first group is the name, and the kind it names.
set(code_forms
    "sprite|(GetSprite|FindSprite|LoadSprite)\\(\"([^\"]+)\"[,)]|2"
    "theme|GetThemeSprite\\(\"([^\"]+)\"[,)]|1"
    "template|(k[A-Za-z]*Template[A-Za-z]*|uiRootPath) *= *\"((Resources/)?UI/[^\"]+)\"|2"
    "template|LoadSync<engine::UITemplate>\\(\"([^\"]+)\"[,)]|1"
    "panel|kUIInfo *\\{ *\"([^\"]+)\"|1"
    "key|GetCurrentLanguageStr\\(\"([^\"]+)\"[,)]|1")
set(template_forms
    "sprite|\"([A-Za-z]*Sprite|sprite)\" *: *\"([^\"]+)\"|2"
    "key|\"key\" *: *\"([^\"]+)\"|1")

# Scans one file with the given forms; `kinds` holds "kind|regex|group" entries.
macro(scan_file path forms)
  file(STRINGS "${path}" all ENCODING UTF-8)
  set(number 0)
  foreach(line IN LISTS all)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*//")
      continue()
    endif()
    foreach(form IN LISTS ${forms})
      string(REPLACE "|" ";" parts "${form}")
      list(GET parts 0 kind)
      list(GET parts -1 group)
      list(REMOVE_AT parts 0 -1)
      list(JOIN parts "|" regex)
      string(REGEX MATCHALL "${regex}" uses "${line}")
      foreach(use IN LISTS uses)
        string(REGEX REPLACE "^.*${regex}.*$" "\\${group}" name "${use}")
        math(EXPR checked "${checked} + 1")
        set(where "${path}:${number}")
        if(kind STREQUAL "sprite")
          check_sprite("${name}" "${where}")
        elseif(kind STREQUAL "template")
          check_template("${name}" "${where}")
        elseif(kind STREQUAL "theme")
          # A theme sprite's name gets the theme's colour number; the first colour must exist.
          check_sprite("${name}1" "${where}")
        elseif(kind STREQUAL "panel")
          check_template("UI/Panels/${name}" "${where}")
        else()
          check_key("${name}" "${where}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endmacro()

foreach(folder IN LISTS SOURCES)
  file(GLOB_RECURSE files "${folder}/*.cpp" "${folder}/*.h")
  foreach(path IN LISTS files)
    scan_file("${path}" code_forms)
  endforeach()
endforeach()
file(GLOB_RECURSE templates "${CONTENT}/UI/*.template.json")
foreach(path IN LISTS templates)
  scan_file("${path}" template_forms)
endforeach()

if(errors)
  message(FATAL_ERROR "names the game uses but content/ lacks:${errors}")
endif()
message(STATUS "${checked} named sprites, templates and text keys, each present")
