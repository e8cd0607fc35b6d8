#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutEngine.h"

namespace zv {

// Overrides what layout groups and size fitters take as this object's sizes (reference pixels;
// negative means "not set": the object's own content decides). Flexible sizes share out the
// space left over, in proportion.
class LayoutElement : public Component {
public:
    void OnEnable() override { LayoutEngine::MarkDirty(*this); }
    void OnDisable() override { LayoutEngine::MarkDirty(*this); }
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) {
        ignoreLayout_ = on;
        LayoutEngine::MarkDirty(*this);
    }
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float v) {
        minWidth_ = v;
        LayoutEngine::MarkDirty(*this);
    }
    float minHeight() const { return minHeight_; }
    void SetMinHeight(float v) {
        minHeight_ = v;
        LayoutEngine::MarkDirty(*this);
    }
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float v) {
        preferredWidth_ = v;
        LayoutEngine::MarkDirty(*this);
    }
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float v) {
        preferredHeight_ = v;
        LayoutEngine::MarkDirty(*this);
    }
    float flexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float v) {
        flexibleWidth_ = v;
        LayoutEngine::MarkDirty(*this);
    }
    float flexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float v) {
        flexibleHeight_ = v;
        LayoutEngine::MarkDirty(*this);
    }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

}  // namespace zv
