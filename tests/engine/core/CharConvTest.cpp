/*
 * Checks number parsing from character ranges: the fallback floating-point parser is compared with
 * the standard one on the same inputs, and the common entry point is tried with an integer and a
 * float.
 */
#include "engine/core/CharConv.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string_view>

namespace zv {
namespace {

// The fallback parser (used where the standard library has no floating-point from_chars) must
// read exactly what std::from_chars reads: same value, same end, same error.
TEST(CharConv, FloatingPointFallbackMatchesTheStandardParser) {
    const std::string_view inputs[] = {
        "0",        "-0",
        "1.5",      "-2.25",
        "1e3",      "1E-3",
        ".5",       "5.",
        "12abc",    "0x1p3",
        "-0x1",     "inf",
        "-inf",     "nan",
        "1e999",    "+1",
        " 1",       "",
        "-",        "abc",
        "--1",      "1.2.3",
        "1e",       "1e+",
        "0.1e-400", "123456789012345678901234567890",
    };
    for (const std::string_view text : inputs) {
        double expected = -7.0, found = -7.0;
        const auto want = std::from_chars(text.data(), text.data() + text.size(), expected);
        const auto got = detail::FromCharsFloatingPoint(text.data(), text.data() + text.size(), found);
        EXPECT_EQ(got.ec, want.ec) << "'" << text << "'";
        // The end matters as much as the value: "12abc" stops after 2 characters, and "1e" after 1
        // because the exponent has no digits.
        EXPECT_EQ(got.ptr - text.data(), want.ptr - text.data()) << "'" << text << "'";
        // NaN differs from itself, so for "nan" the values are skipped and just error and end are
        // compared.
        if (want.ec == std::errc() && expected == expected) {
            EXPECT_EQ(found, expected) << "'" << text << "'";
        }
    }
}

TEST(CharConv, IntegersAndFloatsThroughOneCall) {
    const std::string_view text = "42";
    int i = 0;
    float f = 0;
    // The type of the last argument picks the parser.
    EXPECT_EQ(FromChars(text.data(), text.data() + text.size(), i).ec, std::errc());
    EXPECT_EQ(FromChars(text.data(), text.data() + text.size(), f).ec, std::errc());
    EXPECT_EQ(i, 42);
    EXPECT_EQ(f, 42.0f);
}

}  // namespace
}  // namespace zv
