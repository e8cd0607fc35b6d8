// The death menu's reward panel: multiplying the pending earnings with the roulette's value, for a
// rewarded advertisement or for one ticket. It multiplies at most once: the buttons are refused
// while a multiplication is under way, after it, and once the player is leaving.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/advertising/AdvertisingViewer.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/core/SceneRefs.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/frame/Roulette.h"

namespace Assets::Scripts::Games {

using game::Show;
using Services::DataService;

bool DeathMenuController::CanMultiply(const char* operation) const {
    const char* refusal = _isRewardApply     ? "the earnings are multiplied already"
                          : _isRewardPending ? "a multiplication is under way"
                          : _isLeaving       ? "the player is leaving"
                                             : nullptr;
    if (refusal == nullptr) return true;
    zv::Log::Info("[DeathMenuController::{}] Refused: {}", operation, refusal);
    return false;
}

// The value under the pointer at the press; before the pointer has entered a sector there is
// none, and the multiplier stays at its default rather than becoming 0.
void DeathMenuController::TakeMultiplier(const char* operation) {
    const std::int32_t value = _roulette ? _roulette->GetMultiplyRewardIndex() : 0;
    if (value > 0) {
        _multiplyReward = value;
    } else {
        zv::Log::Info("[DeathMenuController::{}] No sector under the pointer: the multiplier stays x{}",
                      operation, _multiplyReward);
    }
}

// Both ways to multiply: the value under the pointer now, the rest a moment later.
void DeathMenuController::BeginMultiplying(const char* operation, void (DeathMenuController::*then)()) {
    if (!CanMultiply(operation)) return;
    PlayClick();
    TakeMultiplier(operation);
    _isRewardPending = true;
    Invoke([this, then] { (this->*then)(); }, kRewardDelaySeconds);
}

void DeathMenuController::ShowReward() {
    BeginMultiplying("ShowReward", &DeathMenuController::RequestRewardedAdvertisement);
}

// The advertisement may answer after this scene has gone, or after the player has already left
// with the earnings unmultiplied: then its answer is dropped.
void DeathMenuController::RequestRewardedAdvertisement() {
    const zv::Ref<DeathMenuController> self(this);
    auto success = [self] {
        if (!self) {
            zv::Log::Warning(
                "[DeathMenuController::ShowReward] The reward came after its scene had gone: dropped");
            return;
        }
        self->OnRewardEarned();
    };
    // Called when no advertisement is ready, when one fails, and when one closes: the request is over.
    auto over = [self] {
        if (self) self->_isRewardPending = false;
    };
    Src::Advertising::AdvertisingViewer::Instance().ShowRewarded(success, over);
}

void DeathMenuController::OnRewardEarned() {
    _isRewardPending = false;
    if (_isLeaving || _isRewardApply) {
        zv::Log::Warning(
            "[DeathMenuController::ShowReward] The reward came after the earnings were settled: dropped");
        return;
    }
    Show(_deathMenuReward, false);
    Show(_deathMenuDefault, true);
    MultiplyCurrency();
}

void DeathMenuController::UseTicketReward() {
    BeginMultiplying("UseTicketReward", &DeathMenuController::ApplyTicket);
}

void DeathMenuController::ApplyTicket() {
    _isRewardPending = false;
    if (_isLeaving) return;
    DataService* data = game::Profile("DeathMenuController::UseTicketReward");
    if (data == nullptr || data->NoAdsTickets() <= 0) {
        Show(_buyCouponsWindow, true);
        Show(_deathMenuReward, false);
        return;
    }
    MultiplyCurrency();
    data->RemoveNoAdsTickets(1);
    data->SaveNow();
    Show(_deathMenuReward, false);
    Show(_deathMenuDefault, true);
}

// The way back from the ticket offer: the reward panel again, where the player may still watch an
// advertisement, go home or play again.
void DeathMenuController::CloseBuyCouponsWindow() {
    PlayClick();
    Show(_buyCouponsWindow, false);
    Show(_deathMenuReward, true);
    ShowTickets();
}

void DeathMenuController::MultiplyCurrency() {
    _isRewardApply = true;
    Gems = Saturate(static_cast<std::int64_t>(Gems) * _multiplyReward);
    Coins = Saturate(static_cast<std::int64_t>(Coins) * _multiplyReward);
    ShowCurrencyInfo();
    OnCurrencyChangeHandler.Raise();
}

}  // namespace Assets::Scripts::Games
