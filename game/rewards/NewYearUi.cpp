/*
 * Decides once, on waking, whether the festive look applies, then swaps pictures by index and
 * shows the decorations. The scene setting and the date are joined with "or", so the date can turn
 * the season on but not off. Outside the season the scene stays as it was built.
 */
#include "game/rewards/NewYearUi.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Assets::Src::Scripts::UIScripts::NewYear {
namespace {

// Gives picture i to target i over the shorter of the two lists; a length that differs is logged.
template <typename Target>
void Reskin(std::vector<zv::Ref<Target>>& targets, const std::vector<std::shared_ptr<zv::Sprite>>& sprites) {
    if (targets.size() != sprites.size())
        zv::Log::Warning("[NewYearUi::Awake] {} festive pictures for {} pictures: only the first {} change",
                         sprites.size(), targets.size(), std::min(targets.size(), sprites.size()));
    for (size_t i = 0; i < std::min(targets.size(), sprites.size()); ++i)
        if (targets[i]) targets[i]->SetSprite(sprites[i]);
}

}  // namespace

bool NewYearUi::IsNewYearSeason(zv::DateTime utc) {
    // The last moment is 23:59:59 UTC on 14 January 2025; the 15th is already out.
    return utc.Year() == 2024 || (utc.Year() == 2025 && utc.Month() == 1 && utc.Day() <= 14);
}

void NewYearUi::Awake() {
    _data = zv::Clock::UtcNow();
    _isEnabledNewYear = _isEnabledNewYear || IsNewYearSeason(_data);
    if (!_isEnabledNewYear) return;
    // One list of festive pictures serves both kinds of target, so renderers get it just when
    // there are no images.
    if (!_defaultSprites.empty()) {
        Reskin(_defaultSprites, _newYearSprites);
    } else if (!_defaultSpriteRenderers.empty()) {
        Reskin(_defaultSpriteRenderers, _newYearSprites);
    }
    for (const zv::Ref<zv::GameObject>& decoration : _mainMenuBackground)
        if (decoration) decoration->SetActive(true);
}

}  // namespace Assets::Src::Scripts::UIScripts::NewYear
