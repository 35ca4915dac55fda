# Installs the build into a fresh prefix outside the source tree and plays a short script with the
# installed program from there, without --assets: the game must take the installed assets (its log names
# the folder) and find the desktop entry and icon in place.
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/run)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install exited ${rc}")
endif()
foreach(file share/applications/vestiary.desktop share/icons/hicolor/scalable/apps/vestiary.svg)
  if(NOT EXISTS ${WORK}/prefix/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
file(WRITE ${WORK}/run/short.play "sim language English
sim clock 2026-12-24T10:00:05
wait 10.5
tap-name OnClickTapToPlay
wait 2.3
expect-visible _canvasInHome
expect-visible DollTile0
shot home.png
")
execute_process(COMMAND ${WORK}/prefix/bin/vestiary --headless --data-dir ${WORK}/run/data --script short.play
                WORKING_DIRECTORY ${WORK}/run RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game exited ${rc}")
endif()
file(READ ${WORK}/run/data/vestiary.log log)
string(FIND "${log}" "assets from ${WORK}/prefix/share/vestiary/assets" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not take the installed assets; its log:\n${log}")
endif()
file(REMOVE_RECURSE ${WORK})
