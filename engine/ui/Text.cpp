/*
 * Measures and draws a label, keeping two caches: Layout() holds the lines for the current
 * rectangle, and PreferredSize() holds its last answer. Both compare their stored inputs with the
 * present ones, so setters need not clear them. Drawing and caret placement both read Layout(),
 * which keeps the caret on the drawn lines.
 */
#include "engine/ui/Text.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace zv {

Text::Text() {
    SetRaycastTarget(false);
}

void Text::SetBestFit(bool on, int minSize, int maxSize) {
    settings_.bestFit = on;
    // The sizes are forced into order, at least 1 and max not below min: (0, -3) becomes 1 and 1.
    settings_.bestFitMinSize = std::max(1, minSize);
    settings_.bestFitMaxSize = std::max(settings_.bestFitMinSize, maxSize);
    LayoutEngine::MarkDirty(*this);
}

const TextLayoutResult& Text::Layout() const {
    const RectTransform* rt = rectTransform();
    const Vector2 size = rt != nullptr ? rt->size() : Vector2{};
    if (size != layoutSize_ || text_ != layoutText_ || !(settings_ == layoutSettings_)) {
        layout_ = TextLayout::Compute(text_, settings_, size);
        layoutSize_ = size;
        layoutText_ = text_;
        layoutSettings_ = settings_;
    }
    return layout_;
}

float Text::preferredWidth() const {
    return TextLayout::PreferredSize(text_, settings_, 0.0f).x;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    const float width =
        settings_.horizontalOverflow == HorizontalWrapMode::Wrap && rt != nullptr ? rt->size().x : 0.0f;
    return TextLayout::PreferredSize(text_, settings_, width).y;
}

Vector2 Text::PreferredSize(float width) const {
    // Layout asks several times a frame; the answer changes only with the text, settings or width.
    if (preferred_.width == width && preferred_.text == text_ && preferred_.settings == settings_)
        return preferred_.size;
    const bool wraps = settings_.horizontalOverflow == HorizontalWrapMode::Wrap;
    Vector2 size = TextLayout::PreferredSize(text_, settings_, 0.0f);
    // A width of 0 measures without wrapping. Text 300 wide asked to fit 200 becomes 200 by its
    // wrapped height; text 150 wide keeps its own size.
    if (wraps && width > 0.0f && size.x > width)
        size = {width, TextLayout::PreferredSize(text_, settings_, width).y};
    preferred_ = {width, text_, settings_, size};
    return size;
}

Vector2 Text::CaretLocalPosition(size_t offset, float& lineHeight) const {
    const TextLayoutResult& l = Layout();
    const RectTransform* rt = rectTransform();
    const Rect r = rt != nullptr ? rt->rect() : Rect{};
    lineHeight = l.lineHeight;
    if (l.lines.empty()) return {r.xMin() + r.width * l.alignX, r.yMax()};
    // The last line that starts at or before the offset holds the caret.
    size_t i = 0;
    while (i + 1 < l.lines.size() && l.lines[i + 1].begin <= offset) ++i;
    const TextLine& line = l.lines[i];
    // The inner min stops the unsigned subtraction from wrapping around when the offset lies
    // before the line; the outer one stops at the line's end. With begin 6, five bytes of text and
    // offset 20, this is min(14, 5) = 5.
    const size_t within = std::min(offset - std::min(offset, line.begin), line.text.size());
    const float prefix =
        FontLibrary::Get().Measure(std::string_view(line.text).substr(0, within), l.bold, l.fontSize).x;
    // The line's left edge: centred (alignX 0.5) at anchorX 100 with width 60, it is 70.
    const float left = line.anchorX - l.alignX * line.width;
    return {r.xMin() + left + prefix, r.yMax() - line.top};
}

void Text::DrawContent(Graphics& graphics, const GraphicDraw& draw) {
    if (text_.empty()) return;
    graphics.DrawText(Layout(), draw.where, draw.scale, draw.color);
}

}  // namespace zv
