/*
 * Checks how text is broken into lines, sized to a box and placed in it, and how UTF-8 is stepped
 * through. Breaking works from a width alone, while the full layout takes settings and a box and
 * adds the chosen size, line height and anchors. Line widths depend on the font, so the tests
 * mostly compare results with limits or with each other instead of fixed numbers. Offsets count
 * bytes, and Cyrillic letters take two each.
 */
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// Puts the glue between lines, not before the first or after the last, so a test can rebuild the
// source text.
std::string Join(const std::vector<TextLine>& lines, const char* glue) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i > 0 ? glue : "") + lines[i].text;
    return out;
}

TEST(TextLayout, WrapsAtSpacesWithinTheWidthAndLosesNothing) {
    const std::string text = "Съешь же ещё этих мягких французских булок, да выпей чаю.";
    const auto lines = TextLayout::BreakLines(text, false, 36, 300.0f);
    ASSERT_GT(lines.size(), 2u);
    for (const TextLine& l : lines) {
        EXPECT_LE(l.width, 300.0f) << l.text;
        EXPECT_EQ(text.substr(l.begin, l.text.size()), l.text);  // offsets point into the text
    }
    // A break swallows the space it falls on; one space per break restores the text exactly.
    EXPECT_EQ(Join(lines, " "), text);
    // Unwrapped it is one line as wide as measured.
    const auto one = TextLayout::BreakLines(text, false, 36, 0.0f);
    // A width of 0 turns wrapping off.
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0].width, FontLibrary::Get().Measure(text, false, 36).x);
}

TEST(TextLayout, CutsAWordTooWideForALineBetweenLettersAndKeepsNewlines) {
    const std::string word = "Превысокомногорассмотрительствующий";
    const auto lines = TextLayout::BreakLines(word, true, 40, 200.0f);
    ASSERT_GT(lines.size(), 2u);
    for (const TextLine& l : lines) EXPECT_LE(l.width, 200.0f);
    // No glue here, since a cut inside a word removes nothing.
    EXPECT_EQ(Join(lines, ""), word);  // cut only at whole letters
    const auto paragraphs = TextLayout::BreakLines("а\n\nб", false, 30, 500.0f);
    ASSERT_EQ(paragraphs.size(), 3u);
    // The blank line between two newlines is kept as an empty line.
    EXPECT_EQ(paragraphs[1].text, "");
    // The first letter takes two bytes and the newlines one each: 2 + 2 = 4.
    EXPECT_EQ(paragraphs[2].begin, 4u);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFits) {
    TextSettings s;
    s.bestFit = true;
    s.bestFitMinSize = 10;
    s.bestFitMaxSize = 80;
    const std::string text = "Длинная подпись, которая должна уместиться в коробку";
    const Vector2 box{300.0f, 100.0f};
    const TextLayoutResult r = TextLayout::Compute(text, s, box);
    // The size must lie strictly between the limits; at a limit, the check one size up would prove
    // nothing.
    ASSERT_GT(r.fontSize, 10);
    ASSERT_LT(r.fontSize, 80);
    EXPECT_LE(r.size.y, box.y + 0.5f);
    TextSettings bigger = s;
    bigger.bestFit = false;
    bigger.fontSize = r.fontSize + 1;
    // One size larger no longer fits in height, so the chosen size was the largest.
    EXPECT_GT(TextLayout::Compute(text, bigger, box).size.y, box.y);
}

TEST(TextLayout, BestFitShrinksRatherThanCutAWordUnlessEvenTheSmallestSizeMust) {
    TextSettings s;
    s.bold = true;
    s.bestFit = true;
    s.bestFitMinSize = 12;
    s.bestFitMaxSize = 40;
    // Two lines of 40 would hold the letters, but only with the long word cut.
    const Vector2 box{260.0f, 110.0f};
    const TextLayoutResult r = TextLayout::Compute("Носок-Одиночка", s, box);
    // The word stays on one line, so the size had to come down until its width fitted.
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_LE(r.lines[0].width, box.x + 0.5f);
    // Too long for the box at any allowed size: cut at the smallest.
    const TextLayoutResult cut =
        TextLayout::Compute("Превысокомногорассмотрительствующий", s, {120.0f, 400.0f});
    EXPECT_EQ(cut.fontSize, 12);
    EXPECT_GT(cut.lines.size(), 1u);
}

TEST(TextLayout, AlignmentPlacesLinesInTheRectangle) {
    TextSettings s;
    s.fontSize = 40;
    s.alignment = TextAnchor::MiddleCenter;
    const TextLayoutResult centred = TextLayout::Compute("Привет", s, {400, 200});
    ASSERT_EQ(centred.lines.size(), 1u);
    EXPECT_FLOAT_EQ(centred.alignX, 0.5f);
    EXPECT_FLOAT_EQ(centred.lines[0].anchorX, 200.0f);
    // The space left over in the height is split evenly above and below the single line.
    EXPECT_FLOAT_EQ(centred.lines[0].top, (200.0f - centred.lineHeight) / 2);
    s.alignment = TextAnchor::LowerRight;
    s.verticalOverflow = VerticalWrapMode::Truncate;
    const TextLayoutResult truncated = TextLayout::Compute("один два три четыре пять", s, {150, 100});
    // Only whole lines are kept: a line height of 45, say, would leave 100 / 45 = 2.
    EXPECT_EQ(truncated.lines.size(), static_cast<size_t>(100.0f / truncated.lineHeight));
    // The anchor is the edge the text is aligned to, here the box's right side.
    EXPECT_FLOAT_EQ(truncated.lines[0].anchorX, 150.0f);
}

TEST(Utf8, StepsByCodePoints) {
    // The characters take 1, 2, 3 and 4 bytes, so they start at offsets 0, 1, 3 and 6.
    const std::string s = "aЖ€😀";
    EXPECT_EQ(utf8::Count(s), 4u);
    EXPECT_EQ(utf8::OffsetOf(s, 2), 3u);
    EXPECT_EQ(utf8::Previous(s, s.size()), 6u);
    EXPECT_EQ(utf8::Decode(s, 1), U'Ж');
    EXPECT_EQ(utf8::Decode(s, 6), U'😀');
    // The byte announces a second one that never comes, so the replacement character is returned.
    EXPECT_EQ(utf8::Decode("\xD0", 0), U'\xFFFD');  // cut short
}

}  // namespace
}  // namespace zv
