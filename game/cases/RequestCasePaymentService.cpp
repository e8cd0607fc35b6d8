/*
 * Keeps a won brawler in the system record between its payment and its acknowledgement. The
 * payment event writes the prize and takes the gems, the reward event sets the id back to -1, and
 * CheckPossibilityToShowUI picks up an id that was left behind. That id alone tells whether a
 * prize is pending; the rarity beside it matters only while the id is not -1.
 */
#include "game/cases/RequestCasePaymentService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cases/BrawlerSavedCaseInformation.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/menu/AllScript.h"
#include "game/core/GameServices.h"

namespace Assets::Scripts {
namespace {

constexpr std::int32_t kNoPrize = -1;

}  // namespace

void RequestCasePaymentService::OnEnable() {
    GameCore* core = game::Core("RequestCasePaymentService::OnEnable");
    if (core == nullptr) return;
    core->OnRequestCasePaymentHandler.Add(this, &RequestCasePaymentService::RequestPaymentForCase);
    core->OnRequestBrawlerRewardHandler.Add(this, &RequestCasePaymentService::RequestBrawlerReward);
    _subscribedTo = core;
}

void RequestCasePaymentService::OnDisable() {
    // Uses the core kept by OnEnable instead of looking it up again, so the handlers are removed
    // from the same object they were added to.
    GameCore* core = _subscribedTo.Get();
    if (core == nullptr) return;
    core->OnRequestCasePaymentHandler.Remove(this, &RequestCasePaymentService::RequestPaymentForCase);
    core->OnRequestBrawlerRewardHandler.Remove(this, &RequestCasePaymentService::RequestBrawlerReward);
    _subscribedTo = nullptr;
}

void RequestCasePaymentService::RequestPaymentForCase(int casePrice, int brawlerId,
                                                      BrawlerRarityType brawlerType) {
    GameCore* core = GameCore::Instance();
    if (core != nullptr && core->SaveData) {
        // A gem prize stores -1 here, which also replaces any earlier brawler.
        core->SaveData->BrawlerRequestInfo = brawlerId;
        // With None the previous rarity stays in the record. It is not used, because the id of -1
        // ends CheckPossibilityToShowUI first.
        if (brawlerType != BrawlerRarityType::None)
            core->SaveData->BrawlerTypeRequestInfo = static_cast<std::int32_t>(brawlerType);
    } else {
        zv::Log::Error(
            "[RequestCasePaymentService::RequestPaymentForCase] No system record: brawler {} is not "
            "remembered",
            brawlerId);
    }
    // The price is taken even when there was no record to write the prize to.
    if (Services::DataService* data = game::Profile("RequestCasePaymentService::RequestPaymentForCase"))
        data->RemoveGems(casePrice);
}

void RequestCasePaymentService::RequestBrawlerReward() {
    ClearRecord();
    if (_savedCaseInformation) _savedCaseInformation->gameObject()->SetActive(false);
}

void RequestCasePaymentService::ClearRecord() {
    GameCore* core = GameCore::Instance();
    // An already clear record returns early, so acknowledging a gem prize causes no extra save.
    if (core == nullptr || !core->SaveData || core->SaveData->BrawlerRequestInfo == kNoPrize) return;
    core->SaveData->BrawlerRequestInfo = kNoPrize;
    core->SaveGameData();
}

void RequestCasePaymentService::CheckPossibilityToShowUI() {
    GameCore* core = GameCore::Instance();
    if (core == nullptr || !core->SaveData) return;
    const std::int32_t id = core->SaveData->BrawlerRequestInfo;
    const std::int32_t type = core->SaveData->BrawlerTypeRequestInfo;
    if (id == kNoPrize) return;
    const AllScript* hub = _savedCaseInformation ? _savedCaseInformation->_allScript.Get() : nullptr;
    // Without a hub the catalogue size is 0, so every id fails the check below and the record is
    // cleared.
    const auto catalogue = hub != nullptr ? static_cast<std::int32_t>(hub->listBrawler.size()) : 0;
    // Relies on the rarities being numbered without gaps from Default to Monochromatic.
    const bool shown = type >= static_cast<std::int32_t>(BrawlerRarityType::Default) &&
                       type <= static_cast<std::int32_t>(BrawlerRarityType::Monochromatic);
    if (!shown || id < 0 || id >= catalogue || !_savedCaseInformation) {
        zv::Log::Warning(
            "[RequestCasePaymentService::CheckPossibilityToShowUI] The saved prize (brawler {}, rarity "
            "{}) cannot be shown; the record is cleared",
            id, type);
        // Cleared so that the same prize is not tried and logged again at the next start.
        ClearRecord();
        return;
    }
    _savedCaseInformation->gameObject()->SetActive(true);
    _savedCaseInformation->ShowSavedCaseInfo(type, id);
}

}  // namespace Assets::Scripts
