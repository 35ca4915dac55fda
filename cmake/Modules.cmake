function(vestiary_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VESTIARY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# float-cast-overflow is not part of "undefined" in GCC: a stored or simulated number past an integer's
# range must be caught too.
if(VESTIARY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# Every library is built for fuzzing too, so the fuzzer sees the coverage of the readers it drives.
if(VESTIARY_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# vestiary_module(NAME DIR DEPS...): the .cpp files directly in DIR become library NAME.
function(vestiary_module name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX ".*/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN} Threads::Threads)
    target_compile_definitions(${name} PUBLIC VESTIARY_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets"
                                               VESTIARY_VERSION="${PROJECT_VERSION}")
    vestiary_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN} Threads::Threads)
    target_compile_definitions(${name} INTERFACE VESTIARY_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets"
                                                  VESTIARY_VERSION="${PROJECT_VERSION}")
  endif()
endfunction()

# vestiary_test(NAME DIR DEPS...): the .cpp files directly in tests/DIR become one GoogleTest program.
function(vestiary_test name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VESTIARY_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  vestiary_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# vestiary_bench(NAME FILE DEPS...): one Google Benchmark program per hot path.
function(vestiary_bench name file)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/bench/${file})
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark)
  vestiary_warnings(${name})
endfunction()
