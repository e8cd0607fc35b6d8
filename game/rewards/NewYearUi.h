#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace Assets::Src::Scripts::UIScripts::NewYear {

// The festive season of the main menu (all of 2024 and 1 to 14 January 2025, universal time):
// when the component wakes in the season it swaps the menu's pictures for festive ones and shows
// the festive decorations. Fields are scene data; the builder fills them before it wakes.
class NewYearUi : public zv::Component {
public:
    std::vector<zv::Ref<zv::SpriteRenderer>> _defaultSpriteRenderers;
    // Festive picture i replaces the picture of image (or renderer) i.
    std::vector<std::shared_ptr<zv::Sprite>> _newYearSprites;
    std::vector<zv::Ref<zv::Image>> _defaultSprites;
    // The festive decorations, hidden outside the season.
    std::vector<zv::Ref<zv::GameObject>> _mainMenuBackground;
    zv::DateTime _data;  // the universal time when the component woke
    // Also a scene setting: the season is on whatever the date.
    bool _isEnabledNewYear = false;

    void Awake() override;

    // All of 2024, or 1 to 14 January 2025.
    static bool IsNewYearSeason(zv::DateTime utc);
};

}  // namespace Assets::Src::Scripts::UIScripts::NewYear
