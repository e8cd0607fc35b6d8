#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Src::UIScripts {

// A loading screen's random background and tip, picked on request.
class RandomLoadingScreen : public zv::Component {
public:
    // Scene data.
    zv::Ref<zv::Image> _currentBackground;
    std::vector<std::shared_ptr<zv::Sprite>> _backgrounds;
    zv::Ref<zv::Text> recommendationsText;
    std::vector<std::string> recommendations;

    // Shows a random background and, drawn independently, a random tip.
    void Init();

    // The pick itself, shared with the loading scene. An empty list, or a missing picture or label,
    // is logged and leaves that part as it is.
    static void Pick(zv::Image* background, const std::vector<std::shared_ptr<zv::Sprite>>& backgrounds,
                     zv::Text* tipText, const std::vector<std::string>& tips);
};

}  // namespace Src::UIScripts
