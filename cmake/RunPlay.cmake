# Runs one play script headless on a fresh data directory; the script's exit status is the test's.
# A first line "# args: ..." gives the script extra options for the program (for example --demo).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(extra_args)
if(first_line MATCHES "^# args:(.*)$")
  separate_arguments(extra_args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(COMMAND ${VESTIARY} --headless --data-dir ${WORK}/data ${extra_args} --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "play script ${SCRIPT} exited ${rc}")
endif()
