/*
 * Shows a saved prize in the view of its rarity and takes the player's acceptance.
 * ShowSavedCaseInfo turns the rarity into a display slot, fills and switches on that slot's view,
 * then pops it in and plays the rarity's sound. The music is lowered when the prize is shown and
 * comes back to menu volume in AcceptReward, so the two belong together.
 */
#include "game/cases/BrawlerSavedCaseInformation.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/cases/OpenNewCaseSystem.h"
#include "game/core/GameCore.h"
#include "game/menu/AllScript.h"
#include "game/core/GameServices.h"

namespace Assets::Scripts {
namespace {

constexpr std::int32_t kLowestType = 1;
constexpr std::int32_t kHighestType = 4;

bool IsShownType(std::int32_t type) {
    return type >= kLowestType && type <= kHighestType;
}

}  // namespace

void BrawlerSavedCaseInformation::ShowSavedCaseInfo(std::int32_t brawlerType, std::int32_t brawlerId) {
    if (!IsShownType(brawlerType)) return;
    // The slots run from the rarest down: type 4 is slot 0, type 3 is slot 1 and type 1 is slot 3.
    // The view is filled and made active before Reveal animates it.
    const std::int32_t slot = kHighestType - brawlerType;
    UseSpecificAction(brawlerId, slot);
    Reveal(slot, brawlerType);
}

void BrawlerSavedCaseInformation::UseSpecificAction(std::int32_t brawlerId, std::int32_t slot) {
    // This method can also be called directly with a slot, so the range is checked again before it
    // indexes the arrays.
    if (slot < 0 || slot >= static_cast<std::int32_t>(kSlots)) {
        zv::Log::Error("[BrawlerSavedCaseInformation::UseSpecificAction] No view {}", slot);
        return;
    }
    const auto s = static_cast<size_t>(slot);
    if (_allScript) {
        _allScript->SetMusicVolume(Case::OpenNewCaseSystem::kDuckedMusicVolume);
        if (_brawlerName[s]) _brawlerName[s]->SetText(_allScript->GetBrawlerName(brawlerId));
        if (_brawlerDescription[s])
            _brawlerDescription[s]->SetText(_allScript->GetBrawlerDescription(brawlerId));
        if (_brawlerImage[s]) _brawlerImage[s]->SetSprite(_allScript->GetBrawlerSprite(brawlerId));
    }
    // Runs even without _allScript: the right view still appears, with the texts and picture it
    // already had.
    for (size_t i = 0; i < kSlots; ++i) {
        if (_brawlerType[i]) _brawlerType[i]->SetActive(i == s);
        if (_background[i]) _background[i]->gameObject()->SetActive(i == s);
    }
}

void BrawlerSavedCaseInformation::Reveal(std::int32_t slot, std::int32_t type) {
    zv::GameObject* view = _brawlerType[static_cast<size_t>(slot)].Get();
    // With no view to animate, no tween would end and start the sound, so it plays at once.
    if (view == nullptr) {
        UseCaseSound(type);
        return;
    }
    // The view pops in and its rarity sounds as it lands.
    view->transform()->SetLocalScale({0.6f, 0.6f, 1.0f});
    zv::Tween::Scale(view->transform(), zv::Vector3{1.0f, 1.0f, 1.0f}, 0.45f)
        .SetEase(zv::Ease::OutBack)
        .SetLink(gameObject())
        .OnComplete([this, type] { UseCaseSound(type); });
}

void BrawlerSavedCaseInformation::UseCaseSound(std::int32_t type) {
    if (!IsShownType(type) || !_audioSource) return;
    const std::shared_ptr<zv::AudioClip>& clip = _audioType[static_cast<size_t>(kHighestType - type)];
    if (clip) _audioSource->PlayOneShot(clip, 1.0f);
}

void BrawlerSavedCaseInformation::AcceptReward() {
    // A missing core or an empty handler skips only the request; the menu is still refreshed and
    // its music restored.
    if (GameCore* core = game::Core("BrawlerSavedCaseInformation::AcceptReward");
        core != nullptr && !core->OnRequestBrawlerRewardHandler.Empty())
        core->OnRequestBrawlerRewardHandler.Raise();
    if (!_allScript) return;
    _allScript->RenewalCoins();
    _allScript->ZorbPass();
    _allScript->RenewalGems();
    _allScript->RenewalStatistics();
    _allScript->SetMusicVolume(AllScript::kMenuMusicVolume);
}

}  // namespace Assets::Scripts
