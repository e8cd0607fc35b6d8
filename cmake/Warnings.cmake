# Warnings are errors for our own targets only; third-party headers come in as system includes.
# g++ 12 at -O3 reports false positives from inlined standard-library code (restrict, stringop,
# array-bounds; GCC bugs 105329, 105651, 106199): in Release they stay warnings.
# The browser build (clang 14, 32-bit sizes) takes its coroutine types from std::experimental
# (engine/core/Coroutine.h), which clang 14 flags as deprecated.
function(zv_warnings target)
  set(werror -Werror)
  if(EMSCRIPTEN)
    list(APPEND werror -Wno-deprecated-experimental-coroutine)
  endif()
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wconversion -Wsign-conversion
    -Wno-missing-field-initializers ${werror}
    $<$<AND:$<CONFIG:Release>,$<CXX_COMPILER_ID:GNU>>:-Wno-error=restrict -Wno-error=stringop-overread -Wno-error=stringop-overflow -Wno-error=array-bounds>
    # Clang's warnings differ from g++'s: a fuzz build reports them without stopping.
    $<$<BOOL:${ZV_FUZZ}>:-Wno-error>)
endfunction()
