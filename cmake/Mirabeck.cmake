# Shared build settings and the helpers every folder uses to declare its library, tests and benchmarks.

add_library(mirabeck_options INTERFACE)
target_compile_options(mirabeck_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror)
if(MIRABECK_SANITIZE)
  target_compile_options(mirabeck_options INTERFACE -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(mirabeck_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()

# mirabeck_platform_sources(<list variable>): "x_web.cpp" is the browser's form of "x.cpp": the browser build
# compiles it instead, every other build leaves it out.
function(mirabeck_platform_sources var)
  set(kept)
  foreach(source ${${var}})
    string(REGEX REPLACE "\\.cpp$" "_web.cpp" web_form ${source})
    if(source MATCHES "_web\\.cpp$")
      if(EMSCRIPTEN)
        list(APPEND kept ${source})
      endif()
    elseif(NOT EMSCRIPTEN OR NOT EXISTS ${web_form})
      list(APPEND kept ${source})
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

# mirabeck_library(NAME <folder under src/> DEPS <libraries>): one static library per subsystem folder,
# made of every .cpp below it, included as <folder>/<file>.hpp.
function(mirabeck_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  mirabeck_platform_sources(sources)
  add_library(mirabeck_${name} STATIC ${sources})
  target_include_directories(mirabeck_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(mirabeck_${name} PUBLIC mirabeck_options ${ARG_DEPS})
endfunction()

# mirabeck_tests(NAME DEPS <libraries>): one GoogleTest program of every .cpp in the current folder and below.
function(mirabeck_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} mirabeck_testing GTest::gtest_main GTest::gmock)
  # Cases are named by their tables; a printed parameter would put its bytes (pointers among them) in the
  # test names, which then change from build to build.
  gtest_discover_tests(test_${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60)
endfunction()

# mirabeck_bench(NAME DEPS <libraries>): one Google Benchmark program of every .cpp in the current folder,
# and a test that runs each of its benchmarks once, briefly, so that none stops building or running unseen.
function(mirabeck_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(bench_${name} ${sources})
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  add_test(NAME Bench.${name} COMMAND bench_${name} --benchmark_min_time=0.01)
endfunction()
