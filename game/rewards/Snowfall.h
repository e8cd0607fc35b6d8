#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Assets::Src::Scripts::UIScripts::NewYear {

// Snowflakes drifting down the screen while their layer is shown. Each falls from just above the
// top to just below the bottom, then starts again; `_flakes` are scene data.
class Snowfall : public zv::Component {
public:
    std::vector<zv::Ref<zv::RectTransform>> _flakes;

    void OnEnable() override;
    void OnDisable() override;

    // Seconds the slowest and the fastest flake take to cross the screen.
    static constexpr float kSlowestSeconds = 14.0f;
    static constexpr float kFastestSeconds = 8.0f;
};

}  // namespace Assets::Src::Scripts::UIScripts::NewYear
