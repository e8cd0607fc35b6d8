/*
 * Puts one random background and one random tip on the given widgets; Init() passes the
 * component's own fields, while LoadingScreen calls Pick() directly with its own.
 */
#include "game/core/RandomLoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Src::UIScripts {
namespace {

// A uniform index into a non-empty list, else nothing (logged).
template <typename T>
const T* RandomElement(const std::vector<T>& list, const char* what) {
    // Must come before the draw, as an empty list has no valid index. The pointer returned
    // otherwise leads into the caller's list.
    if (list.empty()) {
        zv::Log::Error("[RandomLoadingScreen::Init] No {} to pick from", what);
        return nullptr;
    }
    return &list[static_cast<size_t>(zv::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void RandomLoadingScreen::Init() {
    Pick(_currentBackground, _backgrounds, recommendationsText, recommendations);
}

void RandomLoadingScreen::Pick(zv::Image* background,
                               const std::vector<std::shared_ptr<zv::Sprite>>& backgrounds, zv::Text* tipText,
                               const std::vector<std::string>& tips) {
    // Logs but does not return, so a missing picture still lets the tip be set, and the other way
    // round.
    if (background == nullptr || tipText == nullptr) {
        zv::Log::Error("[RandomLoadingScreen::Init] The background picture or the tip label is missing");
    }
    if (const auto* sprite = RandomElement(backgrounds, "backgrounds"); sprite && background)
        background->SetSprite(*sprite);
    if (const auto* tip = RandomElement(tips, "tips"); tip && tipText) tipText->SetText(*tip);
}

}  // namespace Src::UIScripts
