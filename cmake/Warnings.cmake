# Warnings are errors for our own targets only; third-party headers come in as system includes.
function(zv_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wconversion -Wsign-conversion
    -Wno-missing-field-initializers -Werror)
endfunction()
