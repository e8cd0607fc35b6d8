#pragma once

#include "engine/core/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace zv {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Overflow, Truncate };

// How a text is set: sizes in reference pixels (em height of the font).
struct TextSettings {
    int fontSize = 36;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1.0f;
    // Shrinks the font (down to the minimum) until the text fits its rectangle.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    bool operator==(const TextSettings&) const = default;
};

struct TextLine {
    std::string text;
    size_t begin = 0;      // byte offset of the line in the laid-out text
    float width = 0.0f;    // reference pixels
    float anchorX = 0.0f;  // from the rectangle's left edge: where the line's alignment point sits
    float top = 0.0f;      // from the rectangle's top edge, downwards
};

struct TextLayoutResult {
    int fontSize = 0;
    bool bold = false;
    float lineHeight = 0.0f;
    float alignX = 0.0f;  // which point of a line sits at its anchorX: 0 left, 0.5 centre, 1 right
    std::vector<TextLine> lines;
    Vector2 size;  // widest line × (lines × line height)
};

// Line breaking (at spaces, inside words only when a word alone is too wide; '\n' always breaks)
// and placement of the lines in a rectangle.
class TextLayout {
public:
    static TextLayoutResult Compute(std::string_view text, const TextSettings& settings, Vector2 rectSize);
    // Lines at a font size; maxWidth <= 0 means no wrapping.
    static std::vector<TextLine> BreakLines(std::string_view text, bool bold, int fontSize, float maxWidth);
    // Width and height the text needs; width <= 0 means unwrapped.
    static Vector2 PreferredSize(std::string_view text, const TextSettings& settings, float width);

private:
    static bool Fits(std::string_view text, const TextSettings& settings, int size, Vector2 rectSize);
};

}  // namespace zv
