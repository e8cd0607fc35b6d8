#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutEngine.h"

namespace zv {

// Sizes its own rectangle to what its content needs (a text's lines, a layout group's children):
// a scroll view's content grows with its list.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontal_; }
    FitMode verticalFit() const { return vertical_; }
    void SetFit(FitMode horizontal, FitMode vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
        LayoutEngine::MarkDirty(*this);
    }

    void Fit();

    void OnEnable() override;
    void OnDisable() override;

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace zv
