// The hub's economy: coins for gems and tickets, the ads-for-gems ladder paid by advertisements
// or by tickets, the not-enough-funds notice, and the currency other screens pay through the hub.
// Every payment is saved at once.
#include "game/menu/AllScript.h"

#include "engine/core/Log.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"

#include <string>

using Assets::Scripts::Services::DataService;

namespace {

// One price serves both purchases, gems and tickets. From 450 coins a player can buy twice, going
// to 250 and then 50; the third attempt gets the notice.
constexpr std::int32_t kCoinPrice = 200;
constexpr std::int32_t kGemsForCoins = 30;
constexpr std::int32_t kTicketsForCoins = 30;

// Changes the profile and saves it at once; false, changing nothing, when there is no profile.
template <typename Change>
bool Paid(const char* caller, Change change) {
    // `change` receives a reference, so it is called only once a profile is known to exist.
    // Callers redraw only on true, which keeps the screen from announcing a change that was not
    // made.
    DataService* data = game::Profile(caller);
    if (data == nullptr) return false;
    change(*data);
    data->SaveNow();
    return true;
}

}  // namespace

void AllScript::BuyGems() {
    DataService* data = game::Profile("AllScript::BuyGems");
    if (data == nullptr) return;
    // Exactly 200 coins are enough. The test comes before any change, so a refusal leaves the
    // profile untouched.
    if (data->Coins() < kCoinPrice) {
        ShopNotice();
        return;
    }
    data->RemoveCoins(kCoinPrice);
    // The gems to spend and the total number of gems are raised by separate calls; leaving one out
    // would let the balance and the statistics drift apart.
    data->AddGems(kGemsForCoins);
    data->AddTotalNumberOfGems(kGemsForCoins);
    data->SaveNow();
    RenewalStatistics();
    RenewalCoins();
    RenewalGems();
}

void AllScript::BuyNoAdsTickets() {
    DataService* data = game::Profile("AllScript::BuyNoAdsTickets");
    if (data == nullptr) return;
    if (data->Coins() < kCoinPrice) {
        ShopNotice();
        return;
    }
    data->RemoveCoins(kCoinPrice);
    // Tickets have no running total beside the balance, so one call is enough here.
    data->AddNoAdsTickets(kTicketsForCoins);
    data->SaveNow();
    RenewalCoins();
    RenewalNoAdsTickets();
}

void AllScript::ShopNotice() {
    if (!shopNotice) {
        zv::Log::Warning("[AllScript::ShopNotice] No notice to show: not enough funds");
        return;
    }
    shopNotice->SetActive(true);
}

// Redraws every offer's progress after the credit, whereas Ads redraws just the one concerned.
// Offer 0 pays for each advertisement and has no counter, so neither has progress to draw for it.
void AllScript::ApplyAdReward(std::int32_t id) {
    if (CreditWatchedAd(id, "AllScript::ApplyAdReward") != nullptr && id != 0) RefreshGemAdsCount();
}

void AllScript::Ads(std::int32_t id) {
    const DataService* data = CreditWatchedAd(id, "AllScript::Ads");
    // Counters exist from offer 1 on, so offer 3 uses counter 2. The value is read after the
    // credit, once the profile holds its new state.
    if (data != nullptr && id != 0)
        ShowOfferProgress(static_cast<size_t>(id - 1), data->ViewedAds[static_cast<size_t>(id - 1)]);
}

// Shared path for a watched advertisement. Null means that nothing was credited, because of an
// unknown offer or a missing profile, and tells callers not to redraw.
DataService* AllScript::CreditWatchedAd(std::int32_t id, const char* caller) {
    if (!GemOffers::IsOffer(id, caller)) return nullptr;
    DataService* data = game::Profile(caller);
    if (data == nullptr) return nullptr;
    idGemsMass = id;
    if (id == 0) {
        GiveAdReward();
    } else {
        // The advertisement is counted before IsDue is asked; the other way round, the one that
        // completes an offer would not pay it.
        IncreaseWatchedAdsAmountByOne(id);
        if (GemOffers::IsDue(*data, id)) GiveAdReward(id);
    }
    // One save covers both the count and any reward, neither of which is saved by the methods
    // called above.
    data->SaveNow();
    return data;
}

void AllScript::ApplyNoadsTickets(std::int32_t id) {
    if (!GemOffers::IsOffer(id, "AllScript::ApplyNoadsTickets")) return;
    DataService* data = game::Profile("AllScript::ApplyNoadsTickets");
    if (data == nullptr) return;
    // At least one ticket must be held before anything changes, whichever offer is chosen.
    if (!CheckHasCheckTicketNoAds()) {
        zv::Log::Warning("[AllScript::ApplyNoadsTickets] No ticket to pay offer {} with", id);
        return;
    }
    idGemsMass = id;
    if (id == 0) {
        data->AddGems(quantityGems[0]);
        data->AddTotalNumberOfGems(quantityGems[0]);
        data->RemoveNoAdsTickets(1);
    } else {
        // Tickets stand in for the advertisements the offer still needs; too few keep the progress.
        const auto counter = static_cast<size_t>(id - 1);
        // Each pass either pays the offer, stops, or turns one ticket into one view. With 5
        // needed, 2 watched and 4 tickets, three passes bring the counter to 5 and the fourth
        // pays, leaving 1 ticket. With only 2 tickets the counter stops at 4 and no gems are paid.
        for (;;) {
            // Tested before the tickets run out below, so an offer completed with the very last
            // ticket is still paid.
            if (data->ViewedAds[counter] >= viewedAdsNumbers[counter]) {
                data->RefreshViewedAds(id - 1);
                ShowOfferProgress(counter, 0);
                data->AddGems(quantityGems[static_cast<size_t>(id)]);
                data->AddTotalNumberOfGems(quantityGems[static_cast<size_t>(id)]);
                break;
            }
            if (data->NoAdsTickets() <= 0) break;
            data->RemoveNoAdsTickets(1);
            data->AddViewedAds(id - 1, 1);
            ShowOfferProgress(counter, data->ViewedAds[counter]);
        }
    }
    // Reached also when the tickets ran out early, so the tickets spent and the progress they
    // bought are saved together.
    data->SaveNow();
    RenewalStatistics();
    RenewalGems();
    RenewalCoins();
}

// Pays offer 0 and does not save; CreditWatchedAd does that afterwards, and any other caller has
// to see to it as well.
void AllScript::GiveAdReward() {
    DataService* data = game::Profile("AllScript::GiveAdReward");
    if (data == nullptr) return;
    GemOffers::PayFirstOffer(*data);
    RenewalStatistics();
}

// Does not ask whether the offer is due: the caller must have checked with IsDue first. Offer 0 is
// turned away because the overload without arguments pays it.
void AllScript::GiveAdReward(std::int32_t offer) {
    if (offer == 0 || !GemOffers::IsOffer(offer, "AllScript::GiveAdReward")) return;
    DataService* data = game::Profile("AllScript::GiveAdReward");
    if (data == nullptr) return;
    GemOffers::PayOffer(*data, offer);
    RenewalStatistics();
}

// Raises the counter only; paying and saving are left to CreditWatchedAd. Offer 0 has no counter
// to raise.
void AllScript::IncreaseWatchedAdsAmountByOne(std::int32_t offer) {
    if (offer == 0 || !GemOffers::IsOffer(offer, "AllScript::IncreaseWatchedAdsAmountByOne")) return;
    DataService* data = game::Profile("AllScript::IncreaseWatchedAdsAmountByOne");
    if (data == nullptr) return;
    GemOffers::CountWatchedAd(*data, offer);
    RenewalStatistics();
}

void AllScript::RefreshGemAdsCount() {
    const DataService* data = game::Profile("AllScript::RefreshGemAdsCount");
    if (data == nullptr) return;
    for (size_t k = 0; k < viewedAds.size(); ++k) ShowOfferProgress(k, data->ViewedAds[k]);
}

// `counter` is the offer number less one and must be within the arrays, as it is not tested here.
// For 3 watched of 5 needed the label reads "3/5" and the bar stands at 0.6.
void AllScript::ShowOfferProgress(size_t counter, std::int32_t watched) {
    const std::int32_t needed = viewedAdsNumbers[counter];
    if (viewedAds[counter])
        viewedAds[counter]->SetText(std::to_string(watched) + "/" + std::to_string(needed));
    // Both numbers are converted before dividing, since whole-number division would leave the bar
    // at 0 until the offer was complete.
    if (zv::Slider* bar = _viewedAdsBars[counter].Get())
        bar->SetValue(static_cast<float>(watched) / static_cast<float>(needed));
}

// A missing profile counts as having no ticket, so ticket payments are refused in that case.
bool AllScript::CheckHasCheckTicketNoAds() const {
    const DataService* data = game::Profile("AllScript::CheckHasCheckTicketNoAds");
    return data != nullptr && data->NoAdsTickets() >= 1;
}

void AllScript::AddGems(std::int32_t quantity) {
    // The change is saved inside Paid, before the redraws, so what appears on screen has already
    // been handed over for saving.
    if (!Paid("AllScript::AddGems", [quantity](DataService& d) {
            d.AddTotalNumberOfGems(quantity);
            d.AddGems(quantity);
        }))
        return;
    RenewalStatistics();
    RenewalGems();
}

void AllScript::AddCoins(std::int32_t quantity) {
    if (!Paid("AllScript::AddCoins", [quantity](DataService& d) {
            d.AddCoins(quantity);
            d.AddTotalNumberOfCoins(quantity);
        }))
        return;
    RenewalCoins();
    RenewalStatistics();
}

void AllScript::AddSkipAdsTickets(std::int32_t quantity) {
    if (Paid("AllScript::AddSkipAdsTickets", [quantity](DataService& d) { d.AddNoAdsTickets(quantity); }))
        RenewalStatistics();
}

void AllScript::RemoveAdsTickets(std::int32_t quantity) {
    if (Paid("AllScript::RemoveAdsTickets", [quantity](DataService& d) { d.RemoveNoAdsTickets(quantity); }))
        RenewalStatistics();
}
