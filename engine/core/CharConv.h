#pragma once

#include <charconv>
#include <system_error>
#include <type_traits>

namespace zv {

namespace detail {
std::from_chars_result FromCharsFloatingPoint(const char* first, const char* last, double& value);
}

// std::from_chars for every arithmetic type, also where the standard library parses only integers
// (libc++ 13, the browser build's): same syntax (no leading space or '+', no "0x"), same result.
template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    if constexpr (std::is_floating_point_v<T>) {
        double wide = 0.0;
        const std::from_chars_result result = detail::FromCharsFloatingPoint(first, last, wide);
        if (result.ec == std::errc()) value = static_cast<T>(wide);
        return result;
    } else {
        return std::from_chars(first, last, value);
    }
#endif
}

}  // namespace zv
