# Link options and files of the browser page (included from app/ for the zorbvimo target).
set(page_dir ${PROJECT_SOURCE_DIR}/app/browser)
set(font_dir /usr/share/fonts/truetype/dejavu)
# A list setting passed on the command line loses its quotes in CMake's hands: an @file keeps them.
# SDL's audio needs these two runtime helpers, which nothing else pulls in.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/browser-link.rsp
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n"
  "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"ccall\"]\n")
target_link_options(zorbvimo PRIVATE
  "@${CMAKE_CURRENT_BINARY_DIR}/browser-link.rsp"
  -sENVIRONMENT=web,worker
  -sPTHREAD_POOL_SIZE=8
  -sINITIAL_MEMORY=256MB -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=1GB
  -lidbfs.js
  "SHELL:--pre-js ${page_dir}/storage.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
# Emscripten writes the page's scripts; the page itself is ours (its own .html output is broken in
# Debian's emscripten).
set_target_properties(zorbvimo PROPERTIES SUFFIX .js LINK_DEPENDS "${page_dir}/storage.js")
configure_file(${page_dir}/index.html ${CMAKE_CURRENT_BINARY_DIR}/index.html COPYONLY)
