# The browser build (emscripten): the libraries come from the prefix that scripts/web-libs built
# from Debian's source packages (given as CMAKE_PREFIX_PATH), static, all with pthreads.
set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)
# Coroutines hand over to each other by tail calls (symmetric transfer), which clang needs the
# WebAssembly tail-call feature for. Only those: clang 14 also turns ordinary calls in tail position
# into tail calls when an argument is a struct passed by value, whose copy then lies in the frame
# the tail call has just given up, and the callee's own frame overwrites it (a tween's member
# pointers came out as garbage). The coroutines' hand-overs are required tail calls and stay.
add_compile_options(-pthread -fexceptions -mtail-call -fno-optimize-sibling-calls)
add_link_options(-pthread -fexceptions -mtail-call)

find_package(SDL2 REQUIRED CONFIG)
# FreeType's own package file (it brings libpng and zlib along) under the name SDL2_ttf links.
find_package(Freetype REQUIRED CONFIG NAMES freetype)
add_library(Freetype::Freetype ALIAS freetype)
# SDL2_image reads PNG and JPEG with its bundled loader; its package file still asks for both.
foreach(unused PNG::PNG JPEG::JPEG)
  add_library(${unused} INTERFACE IMPORTED)
endforeach()
foreach(sdl SDL2_ttf SDL2_image SDL2_mixer)
  find_package(${sdl} REQUIRED CONFIG)
  if(NOT TARGET ${sdl}::${sdl})
    add_library(${sdl}::${sdl} INTERFACE IMPORTED)
    target_link_libraries(${sdl}::${sdl} INTERFACE ${sdl}::${sdl}-static)
  endif()
endforeach()
find_package(box2d REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED CONFIG)
find_package(fmt REQUIRED CONFIG)
find_package(spdlog REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
