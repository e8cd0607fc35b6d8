#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutEngine.h"

#include <string>

namespace zv {

// A label in DejaVu Sans (Cyrillic included): font size in reference pixels, bold, alignment in
// its rectangle, wrapping at its width, optional best fit (shrinks down to a minimum size until
// the text fits). Does not catch the pointer unless asked to.
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        LayoutEngine::MarkDirty(*this);
    }
    int fontSize() const { return settings_.fontSize; }
    void SetFontSize(int size) {
        settings_.fontSize = size > 0 ? size : 1;
        LayoutEngine::MarkDirty(*this);
    }
    bool bold() const { return settings_.bold; }
    void SetBold(bool on) {
        settings_.bold = on;
        LayoutEngine::MarkDirty(*this);
    }
    TextAnchor alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor a) {
        settings_.alignment = a;
        LayoutEngine::MarkDirty(*this);
    }
    HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m) {
        settings_.horizontalOverflow = m;
        LayoutEngine::MarkDirty(*this);
    }
    VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m) {
        settings_.verticalOverflow = m;
        LayoutEngine::MarkDirty(*this);
    }
    float lineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float s) {
        settings_.lineSpacing = s;
        LayoutEngine::MarkDirty(*this);
    }
    bool bestFit() const { return settings_.bestFit; }
    // Best fit on between the two sizes, or off.
    void SetBestFit(bool on, int minSize = 10, int maxSize = 40);
    const TextSettings& settings() const { return settings_; }
    void SetSettings(const TextSettings& s) {
        settings_ = s;
        LayoutEngine::MarkDirty(*this);
    }

    // The lines as they are drawn now (recomputed when the text, settings or size change).
    const TextLayoutResult& Layout() const;
    // The font size actually used (smaller than fontSize under best fit).
    int cachedFontSize() const { return Layout().fontSize; }
    float preferredWidth() const;
    float preferredHeight() const;
    Vector2 PreferredSize(float width) const override;
    // Where a caret before byte `offset` of the text sits: the top of its line in the
    // rectangle's local space (pivot at 0, 0), and the line's height.
    Vector2 CaretLocalPosition(size_t offset, float& lineHeight) const;

protected:
    void DrawContent(Graphics& graphics, const GraphicDraw& draw) override;

private:
    std::string text_;
    TextSettings settings_;

    mutable TextLayoutResult layout_;
    mutable std::string layoutText_;
    mutable TextSettings layoutSettings_;
    mutable Vector2 layoutSize_{-1.0f, -1.0f};
    struct Preferred {
        float width = -2.0f;
        std::string text;
        TextSettings settings;
        Vector2 size;
    };
    mutable Preferred preferred_;
};

}  // namespace zv
