/*
 * Breaks text into lines by widths measured through FontLibrary, then places the lines in a
 * rectangle. Compute settles the font size first, with trial layouts through Fits when best fit is
 * on, then breaks, truncates and positions the lines at that size. Trial, final and preferred
 * sizes all go through BreakLines, which hands each paragraph to a Breaker, so they follow the
 * same breaking rules.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/Utf8.h"

#include <algorithm>

namespace zv {
namespace {

// Greedy line breaker for one font and width. It appends finished lines to the caller's vector,
// and the `begin` of a line is an offset into the whole text, not into the paragraph or word.
struct Breaker {
    bool bold;
    int size;
    float maxWidth;
    std::vector<TextLine>& out;

    float Width(std::string_view s) const { return FontLibrary::Get().Measure(s, bold, size).x; }
    bool FitsWidth(std::string_view s) const { return maxWidth <= 0.0f || Width(s) <= maxWidth; }

    void Push(std::string text, size_t begin) {
        const float w = Width(text);
        out.push_back({std::move(text), begin, w});
    }

    // A word too wide for a line of its own is cut between code points; returns what is left.
    std::string CutWord(std::string_view word, size_t begin, size_t& restBegin) {
        size_t start = 0;
        while (true) {
            // Takes one code point even if that alone is too wide, so each pass advances and the
            // loop ends.
            size_t end = utf8::Next(word, start);
            while (end < word.size() && FitsWidth(word.substr(start, utf8::Next(word, end) - start)))
                end = utf8::Next(word, end);
            if (end >= word.size()) {
                // The last piece is returned rather than pushed so that following words can still
                // join its line.
                restBegin = begin + start;
                return std::string(word.substr(start));
            }
            Push(std::string(word.substr(start, end - start)), begin + start);
            start = end;
        }
    }

    // Adds words while the line still fits. If five characters fit, "aa bb cc" gives "aa bb" at
    // offset 0 and "cc" at offset 6; the space at the break belongs to neither line.
    void Paragraph(std::string_view para, size_t begin) {
        std::string line;
        size_t lineBegin = begin;
        bool hasWords = false;
        size_t pos = 0;
        // With `<=` an empty paragraph still gets one pass and so yields one empty line.
        while (pos <= para.size()) {
            const size_t space = std::min(para.find(' ', pos), para.size());
            const std::string_view word = para.substr(pos, space - pos);
            const std::string candidate = hasWords ? line + " " + std::string(word) : std::string(word);
            if (FitsWidth(candidate)) {
                line = candidate;
            } else {
                // The pending line goes out before CutWord pushes pieces of its own, which keeps
                // the lines in order. CutWord also moves lineBegin to the start of the piece it
                // returns.
                if (hasWords) Push(line, lineBegin);
                lineBegin = begin + pos;
                line = FitsWidth(word) ? std::string(word) : CutWord(word, begin + pos, lineBegin);
            }
            hasWords = true;
            pos = space + 1;
        }
        Push(line, lineBegin);
    }
};

float AlignFraction(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

float VerticalFraction(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

float WrapWidth(const TextSettings& s, Vector2 rectSize) {
    // Zero would switch wrapping off in BreakLines, so a rectangle without width still wraps, at 1
    // pixel.
    return s.horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(rectSize.x, 1.0f) : 0.0f;
}

bool WordsFitWhole(std::string_view text, bool bold, int size, float width) {
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = std::min(text.find_first_of(" \n", pos), text.size());
        if (end > pos && FontLibrary::Get().Measure(text.substr(pos, end - pos), bold, size).x > width + 0.5f)
            return false;
        pos = end + 1;
    }
    return true;
}

}  // namespace

// Text ending in '\n' gets an empty last line and empty text gets one empty line, so the result
// always has a line.
std::vector<TextLine> TextLayout::BreakLines(std::string_view text, bool bold, int fontSize, float maxWidth) {
    std::vector<TextLine> lines;
    Breaker breaker{bold, fontSize, maxWidth, lines};
    size_t pos = 0;
    while (true) {
        const size_t nl = text.find('\n', pos);
        const size_t end = nl == std::string_view::npos ? text.size() : nl;
        breaker.Paragraph(text.substr(pos, end - pos), pos);
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return lines;
}

bool TextLayout::Fits(std::string_view text, const TextSettings& s, int size, Vector2 rectSize) {
    // A size that would cut a word between letters does not fit: best fit shrinks words whole
    // onto their lines, and cuts only a word too wide even at its smallest size.
    const float wrap = WrapWidth(s, rectSize);
    if (wrap > 0.0f && !WordsFitWhole(text, s.bold, size, wrap)) return false;
    const auto lines = BreakLines(text, s.bold, size, wrap);
    const float height =
        static_cast<float>(lines.size()) * FontLibrary::Get().LineHeight(s.bold, size) * s.lineSpacing;
    if (height > rectSize.y + 0.5f) return false;
    return std::all_of(lines.begin(), lines.end(),
                       [&](const TextLine& l) { return l.width <= rectSize.x + 0.5f; });
}

TextLayoutResult TextLayout::Compute(std::string_view text, const TextSettings& s, Vector2 rectSize) {
    int size = s.fontSize;
    if (s.bestFit) {
        // The largest size that fits, found by halving: fitting only gets easier as the size shrinks.
        int lo = std::max(1, s.bestFitMinSize), hi = std::max(lo, s.bestFitMaxSize);
        while (lo < hi) {
            // Rounding up keeps the loop moving: with 10 and 11 left it tries 11, while trying 10
            // could set lo to itself forever. The minimum is never tried, so it is also the answer
            // when nothing fits.
            const int mid = (lo + hi + 1) / 2;
            if (Fits(text, s, mid, rectSize)) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        size = lo;
    }
    TextLayoutResult r;
    r.fontSize = size;
    r.bold = s.bold;
    r.lineHeight = FontLibrary::Get().LineHeight(s.bold, size) * s.lineSpacing;
    r.alignX = AlignFraction(s.alignment);
    r.lines = BreakLines(text, s.bold, size, WrapWidth(s, rectSize));
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        // A 100-pixel rectangle with 40-pixel lines gives 100.5 / 40, cut to 2 whole lines.
        const auto fitting = static_cast<size_t>(std::max(0.0f, (rectSize.y + 0.5f) / r.lineHeight));
        if (r.lines.size() > fitting) r.lines.resize(fitting);
    }
    float widest = 0.0f;
    for (const TextLine& l : r.lines) widest = std::max(widest, l.width);
    r.size = {widest, static_cast<float>(r.lines.size()) * r.lineHeight};
    // Uses the height left after truncation. Two 40-pixel lines in 100 pixels start at 10 when
    // centred; three start at -10, spilling equally over both edges.
    const float top = (rectSize.y - r.size.y) * VerticalFraction(s.alignment);
    for (size_t i = 0; i < r.lines.size(); ++i) {
        r.lines[i].anchorX = rectSize.x * r.alignX;
        r.lines[i].top = top + static_cast<float>(i) * r.lineHeight;
    }
    return r;
}

Vector2 TextLayout::PreferredSize(std::string_view text, const TextSettings& s, float width) {
    // There is no rectangle height to shrink against, so best fit is measured at its largest size.
    const int size = s.bestFit ? s.bestFitMaxSize : s.fontSize;
    const auto lines = BreakLines(text, s.bold, size, width);
    float widest = 0.0f;
    for (const TextLine& l : lines) widest = std::max(widest, l.width);
    return {widest,
            static_cast<float>(lines.size()) * FontLibrary::Get().LineHeight(s.bold, size) * s.lineSpacing};
}

}  // namespace zv
