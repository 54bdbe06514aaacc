# The browser build: the C libraries come from scripts/web-libraries (MIRABECK_WEB_LIBRARIES), the
# header-only ones from the installed Debian packages, and the assets from a desktop build's assets folder
# (MIRABECK_WEB_ASSETS), since the programs that make them run on the build machine.

set(MIRABECK_WEB_LIBRARIES ${PROJECT_SOURCE_DIR}/build/web-libraries CACHE PATH
  "Libraries built for wasm by scripts/web-libraries")
set(MIRABECK_WEB_ASSETS ${PROJECT_SOURCE_DIR}/build/release/assets CACHE PATH
  "Assets folder of a desktop build, packed into the page")
if(NOT EXISTS ${MIRABECK_WEB_LIBRARIES}/built)
  message(FATAL_ERROR "No web libraries in ${MIRABECK_WEB_LIBRARIES}: run scripts/web-libraries first")
endif()

# Debian's header-only libraries, without the rest of /usr/include, whose C headers are not the wasm ones.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(folder nlohmann CLI)
  file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})

set(lib ${MIRABECK_WEB_LIBRARIES}/lib)
add_library(PNG::PNG INTERFACE IMPORTED)
target_include_directories(PNG::PNG SYSTEM INTERFACE ${MIRABECK_WEB_LIBRARIES}/include)
target_link_libraries(PNG::PNG INTERFACE ${lib}/libpng16.a ${lib}/libz.a)
add_library(mirabeck_web_sdl INTERFACE)
target_include_directories(mirabeck_web_sdl SYSTEM INTERFACE ${MIRABECK_WEB_LIBRARIES}/include/SDL2
  ${MIRABECK_WEB_LIBRARIES}/include)
target_link_libraries(mirabeck_web_sdl INTERFACE ${lib}/libSDL2_ttf.a ${lib}/libSDL2_mixer.a ${lib}/libSDL2.a
  ${lib}/libfreetype.a ${lib}/libpng16.a ${lib}/libz.a)
# Coroutines are experimental in its C++ library (platform/core/std_compat.hpp).
target_compile_options(mirabeck_options INTERFACE -fexceptions -Wno-deprecated-experimental-coroutine)
target_link_options(mirabeck_options INTERFACE -fexceptions)

# The game runs from the desktop build's assets; nothing is generated here.
set(MIRABECK_ASSETS_DIR ${MIRABECK_WEB_ASSETS})
add_custom_target(assets)
