# Checks the include graph of the source tree under ROOT: a game folder may include only itself and the
# folders before it in GAME_LAYERS, and engine/ and platform/ include nothing from game/. Every game folder
# must be listed. Linking cannot see a header-only include, so this reads the #include lines themselves.
# Usage: cmake -DROOT=<tree> -P CheckLayers.cmake (fails naming every offending line).
cmake_minimum_required(VERSION 3.25)
if(NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "CheckLayers: ROOT \"${ROOT}\" is no directory")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
set(GAME_LAYERS core persistence localization widgets sdk dressup rewards home coordinator layout)

set(problems)
file(GLOB game_folders LIST_DIRECTORIES true RELATIVE ${ROOT}/game ${ROOT}/game/*)
foreach(folder ${game_folders})
  if(IS_DIRECTORY ${ROOT}/game/${folder} AND NOT folder IN_LIST GAME_LAYERS)
    list(APPEND problems "game/${folder} is not in the layer order (cmake/CheckLayers.cmake)")
  endif()
endforeach()

# Appends to `problems` every include in FILE (relative to ROOT) of a game folder not allowed by ALLOWED.
function(check_includes file allowed)
  file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]game/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"<]*[\"<]game/([^/]*)/.*$" "\\1" target "${line}")
    if(NOT target IN_LIST allowed)
      string(STRIP "${line}" line)
      list(APPEND problems "${file}: ${line}")
    endif()
  endforeach()
  set(problems ${problems} PARENT_SCOPE)
endfunction()

set(allowed)
foreach(layer ${GAME_LAYERS})
  list(APPEND allowed ${layer})
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/game/${layer}/*.h ${ROOT}/game/${layer}/*.cpp)
  foreach(source ${sources})
    check_includes(${source} "${allowed}")
  endforeach()
endforeach()
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/platform/*.h
     ${ROOT}/platform/*.cpp)
foreach(source ${sources})
  check_includes(${source} "")
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Includes against the layer order:\n  ${text}")
endif()
