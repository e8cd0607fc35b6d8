#pragma once

#include <cstdint>
#include <string_view>

// Paying for something on the menu: the price is taken only when the balance covers it (equal is
// enough), and the profile is written at once, so a purchase the player saw is never lost.
namespace game::menu {

enum class Currency { Coins, Gems };

struct Price {
    Currency currency;
    std::int32_t amount;
};

// Whether the profile can pay `price` now (false, logged, when there is no profile).
bool CanPay(Currency currency, std::int32_t price, std::string_view caller);
// Takes the price and writes the profile at once; false, with nothing taken, when it cannot pay.
bool Pay(Currency currency, std::int32_t price, std::string_view caller);

inline bool CanPay(Price price, std::string_view caller) {
    return CanPay(price.currency, price.amount, caller);
}
inline bool Pay(Price price, std::string_view caller) {
    return Pay(price.currency, price.amount, caller);
}

}  // namespace game::menu
