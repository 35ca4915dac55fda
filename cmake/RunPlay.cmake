# Runs one play script headless on a fresh data directory; the script's exit status is the test's.
# A first line "# args: ..." gives the script extra options for the program (for example --demo).
# The script runs twice, each time on its own fresh data directory, and every screenshot of the first run
# must equal the second's byte for byte: headless frames are deterministic.
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(extra_args)
if(first_line MATCHES "^# args:(.*)$")
  separate_arguments(extra_args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
file(REMOVE_RECURSE ${WORK})
foreach(run first second)
  file(MAKE_DIRECTORY ${WORK}/${run})
  execute_process(COMMAND ${VESTIARY} --headless --data-dir ${WORK}/${run}/data ${extra_args} --script ${SCRIPT}
                  WORKING_DIRECTORY ${WORK}/${run} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "play script ${SCRIPT} exited ${rc} (${run} run)")
  endif()
endforeach()
file(GLOB_RECURSE shots RELATIVE ${WORK}/first ${WORK}/first/*.png)
foreach(shot ${shots})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/${shot} ${WORK}/second/${shot}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "play script ${SCRIPT}: shot ${shot} differs between two runs")
  endif()
endforeach()
