/*
 * Pays a gem offer through an advertisement or with tickets, chosen by the ticket balance at the
 * moment of the press. OnEnable finds the hub; OnClick checks the offer and the profile, then
 * either hands the ad viewer a reward callback or has the hub pay at once. UpdateSprite uses the
 * same threshold of one ticket as OnClick, so the two must change together.
 */
#include "game/menu/RewardedForGemsButton.h"

#include "engine/core/Log.h"
#include "game/advertising/AdvertisingViewer.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/AnalyticsService.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/menu/AllScript.h"
#include "game/menu/GemOffers.h"

namespace Events = Assets::Scripts::Services::AnalyticsEvents;
using Assets::Scripts::Services::DataService;

namespace {

void Send(const std::string& eventName) {
    if (auto* analytics = game::Analytics("RewardedForGemsButton::OnClick"))
        analytics->SendEventAnalytics(eventName);
}

// What a watched advertisement pays: through the hub, or, when the menu has gone while the
// advertisement played, to the profile alone.
Src::Advertising::AdsCallback Reward(zv::Ref<AllScript> hub, std::int32_t id) {
    // Captures the reference and the id by value and not the button, which may be gone when the
    // advertisement ends. Whether the hub is alive is decided when the callback runs.
    return [hub, id] {
        if (AllScript* live = hub.Get()) {
            live->ApplyAdReward(id);
            return;
        }
        DataService* data = game::Profile("RewardedForGemsButton::OnClick");
        if (data == nullptr) return;
        zv::Log::Info("[RewardedForGemsButton::OnClick] The menu has closed: offer {} is paid to the profile",
                      id);
        GemOffers::CreditWatchedAd(*data, id);
        // Follows the credit, so the written profile includes the reward.
        data->SaveNow();
    };
}

}  // namespace

void RewardedForGemsButton::OnEnable() {
    zv::GameObject* camera = zv::GameObject::FindWithTag("MainCamera");
    // With no hub found, a watched advertisement still pays the profile directly, but the ticket
    // path can only log an error.
    _allScript = camera != nullptr ? camera->GetComponent<AllScript>() : nullptr;
    UpdateSprite();
}

void RewardedForGemsButton::Update() {
    UpdateSprite();
}

void RewardedForGemsButton::OnClick() {
    // Comes first because id indexes kQuantityGems below.
    if (!GemOffers::IsOffer(id, "RewardedForGemsButton::OnClick")) return;
    const DataService* data = game::Profile("RewardedForGemsButton::OnClick");
    if (data == nullptr) return;
    // Used for the analytics events alone; the payment itself goes by id.
    const std::int32_t gems = GemOffers::kQuantityGems[static_cast<size_t>(id)];
    if (data->NoAdsTickets() < 1) {
        Src::Advertising::AdvertisingViewer::Instance().ShowRewarded(Reward(_allScript, id));
        // Sent once the advertisement has been requested, whether or not it is watched to the end.
        Send(Events::AdForGems(gems));
        return;
    }
    if (AllScript* hub = _allScript.Get()) {
        hub->ApplyNoadsTickets(id);
    } else {
        zv::Log::Error("[RewardedForGemsButton::OnClick] No menu to pay offer {} with tickets", id);
    }
    Send(Events::TicketsForGems(gems));
}

void RewardedForGemsButton::UpdateSprite() {
    const DataService* data = DataService::Instance();  // quiet: this runs every frame
    const bool tickets = data != nullptr && data->NoAdsTickets() >= 1;
    // SetActive is called only on a change, as this runs every frame. The second test is inverted
    // because the icons are opposites: with 1 ticket ticketsIcon shows and adsIcon hides; with 0,
    // or no profile, the reverse.
    if (ticketsIcon && ticketsIcon->activeSelf() != tickets) ticketsIcon->SetActive(tickets);
    if (adsIcon && adsIcon->activeSelf() == tickets) adsIcon->SetActive(!tickets);
}
