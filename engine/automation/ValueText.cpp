/*
 * Parses, compares and quotes the values that script commands take and report, so that all of them
 * judge numbers and booleans alike.
 */
#include "engine/automation/ValueText.h"

#include "engine/core/CharConv.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace zv {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsBool(const std::string& s) {
    return s == "true" || s == "false";
}

}  // namespace

bool ValueText::ParseNumber(std::string_view text, double& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = FromChars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, and an infinity or NaN is turned away so that Matches never
    // calculates with one.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(value);
}

bool ValueText::ParseInt(std::string_view text, int& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A false result can still have changed value: "12x" stores 12 before the length test fails.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ValueText::Matches(std::string_view expected, std::string_view found) {
    if (expected == found) return true;
    double a = 0, b = 0;
    // The tolerance grows with the larger number but never drops below 1e-5. For 100 and 100.0005
    // it is about 0.001, so the difference of 0.0005 passes.
    if (ParseNumber(expected, a) && ParseNumber(found, b))
        return std::fabs(a - b) <= 1e-5 * std::max({1.0, std::fabs(a), std::fabs(b)});
    const std::string x = Lower(expected), y = Lower(found);
    // Letter case is ignored for true and false only; other texts must be identical.
    return IsBool(x) && x == y;
}

std::string ValueText::Quote(std::string_view text) {
    std::string out(1, '"');
    out.append(text).push_back('"');
    return out;
}

}  // namespace zv
