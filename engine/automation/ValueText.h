#pragma once

#include <string>
#include <string_view>

namespace zv {

// Values as scripts write them and compare them.
class ValueText {
public:
    static bool ParseNumber(std::string_view text, double& value);
    static bool ParseInt(std::string_view text, int& value);
    // Equal texts, equal numbers (within float precision: 2 matches 2.0) or the same boolean in
    // any case (true, True).
    static bool Matches(std::string_view expected, std::string_view found);
    static std::string Quote(std::string_view text);
};

}  // namespace zv
