#include "engine/core/CharConv.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace zv::detail {

std::from_chars_result FromCharsFloatingPoint(const char* first, const char* last, double& value) {
    // strtod also takes leading space, a '+' and hexadecimal; from_chars takes none of them, and
    // reads "0x1p3" as the number 0 followed by other text.
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || std::isspace(static_cast<unsigned char>(*digits)) != 0 || *digits == '+')
        return {first, std::errc::invalid_argument};
    const bool hex = last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    const std::string text(first, hex ? digits + 1 : last);  // strtod needs a terminated string
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    const auto used = end - text.c_str();
    if (used == 0) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {first + used, std::errc::result_out_of_range};
    value = parsed;
    return {first + used, std::errc()};
}

}  // namespace zv::detail
