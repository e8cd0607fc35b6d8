/*
 * Checks a price against the profile's coins or gems and takes it; Pay asks CanPay first, so a
 * refusal changes nothing.
 */
#include "game/menu/Payment.h"

#include "game/core/DataService.h"
#include "game/core/GameServices.h"

namespace game::menu {

using Assets::Scripts::Services::DataService;

bool CanPay(Currency currency, std::int32_t price, std::string_view caller) {
    const DataService* data = Profile(caller);
    if (data == nullptr) return false;
    return (currency == Currency::Coins ? data->Coins() : data->Gems()) >= price;
}

bool Pay(Currency currency, std::int32_t price, std::string_view caller) {
    if (!CanPay(currency, price, caller)) return false;
    // Dereferenced without a test because CanPay has just returned true, which needs a profile.
    DataService& data = *Profile(caller);
    if (currency == Currency::Coins) {
        data.RemoveCoins(price);
    } else {
        data.RemoveGems(price);
    }
    // Comes after the removal, so the reduced balance is what gets written.
    data.SaveNow();
    return true;
}

}  // namespace game::menu
