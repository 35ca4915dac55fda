# The golden run: plays SCRIPT headless on a fresh data directory under WORK, then hashes what it left
# behind: the files it wrote in WORK (its preference dump and shots) and every file of the data
# directory except the log, whose lines will carry timestamps. The hashes, one "SHA256  path" line per
# file in path order, must equal the checked-in EXPECTED file; the run's own hash is the hash of that text.
#
# -DREFRESH=ON rewrites EXPECTED from this run instead (the build's refresh_golden target does that):
# use it when a change of frames, timing or save output is meant, and say why in the commit.
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${VESTIARY} --headless --data-dir ${WORK}/data --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "golden run: ${SCRIPT} exited ${rc}")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${WORK} ${WORK}/*)
list(REMOVE_ITEM files data/vestiary.log)
list(SORT files)
set(manifest "")
foreach(name ${files})
  file(SHA256 ${WORK}/${name} hash)
  string(APPEND manifest "${hash}  ${name}\n")
endforeach()
string(SHA256 actual_hash "${manifest}")

if(REFRESH)
  file(WRITE ${EXPECTED} "${manifest}")
  message(STATUS "golden run: ${EXPECTED} rewritten, run hash ${actual_hash}")
  return()
endif()

set(expected "")
if(EXISTS ${EXPECTED})
  file(READ ${EXPECTED} expected)
endif()
string(SHA256 expected_hash "${expected}")
if(expected STREQUAL manifest)
  message(STATUS "golden run: ${actual_hash}")
  return()
endif()

# Which files differ: every name of either list whose line is not in the other.
string(REGEX MATCHALL "[^\n]+" expected_lines "${expected}")
string(REGEX MATCHALL "[^\n]+" actual_lines "${manifest}")
set(report "")
foreach(line ${expected_lines} ${actual_lines})
  string(REGEX REPLACE "^[0-9a-f]+  " "" name "${line}")
  list(APPEND names ${name})
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
foreach(name ${names})
  set(old "")
  set(new "")
  foreach(line ${expected_lines})
    if(line MATCHES "^([0-9a-f]+)  (.+)$" AND CMAKE_MATCH_2 STREQUAL name)
      set(old ${CMAKE_MATCH_1})
    endif()
  endforeach()
  foreach(line ${actual_lines})
    if(line MATCHES "^([0-9a-f]+)  (.+)$" AND CMAKE_MATCH_2 STREQUAL name)
      set(new ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(old STREQUAL "")
    string(APPEND report "  new:     ${name}\n")
  elseif(new STREQUAL "")
    string(APPEND report "  missing: ${name}\n")
  elseif(NOT old STREQUAL new)
    string(APPEND report "  changed: ${name}\n")
  endif()
endforeach()
message(FATAL_ERROR "golden run differs from ${EXPECTED}\n"
                    "  expected run hash ${expected_hash}\n"
                    "  actual run hash   ${actual_hash}\n"
                    "${report}"
                    "The run's files are in ${WORK}. When the change is meant, refresh the value with\n"
                    "  cmake --build <build folder> --target refresh_golden   (or --preset dev)")
