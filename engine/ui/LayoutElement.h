#pragma once

#include "engine/core/Component.h"

namespace zv {

// Overrides what layout groups and size fitters take as this object's sizes (reference pixels;
// negative means "not set": the object's own content decides). Flexible sizes share out the
// space left over, in proportion.
class LayoutElement : public Component {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { ignoreLayout_ = on; }
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float v) { minWidth_ = v; }
    float minHeight() const { return minHeight_; }
    void SetMinHeight(float v) { minHeight_ = v; }
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    float flexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    float flexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }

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
