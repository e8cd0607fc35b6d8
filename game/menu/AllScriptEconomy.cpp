// The hub's economy: the notice shown when the player cannot pay, and the currency other screens
// pay through the hub, saved at once.
#include "game/menu/AllScript.h"

#include "engine/core/Log.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"

using Assets::Scripts::Services::DataService;

void AllScript::ShopNotice() {
    if (!shopNotice) {
        zv::Log::Warning("[AllScript::ShopNotice] No notice to show: not enough funds");
        return;
    }
    shopNotice->SetActive(true);
}

void AllScript::AddGems(std::int32_t quantity) {
    DataService* data = game::Profile("AllScript::AddGems");
    if (data == nullptr) return;
    data->AddTotalNumberOfGems(quantity);
    data->AddGems(quantity);
    data->SaveNow();
    RenewalStatistics();
    RenewalGems();
}

void AllScript::AddCoins(std::int32_t quantity) {
    DataService* data = game::Profile("AllScript::AddCoins");
    if (data == nullptr) return;
    data->AddCoins(quantity);
    data->AddTotalNumberOfCoins(quantity);
    data->SaveNow();
    RenewalCoins();
    RenewalStatistics();
}

void AllScript::AddSkipAdsTickets(std::int32_t quantity) {
    DataService* data = game::Profile("AllScript::AddSkipAdsTickets");
    if (data == nullptr) return;
    data->AddNoAdsTickets(quantity);
    data->SaveNow();
    RenewalStatistics();
    RenewalNoAdsTickets();
}
