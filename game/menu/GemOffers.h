#pragma once

#include <array>
#include <cstdint>

namespace Assets::Scripts::Services {
class DataService;
}

// The ads-for-gems offers 0 to 3 and how they are paid, on the profile alone. Offer 0 pays for
// every advertisement; offer k (1 to 3) counts watched advertisements, or spent tickets, in the
// profile's ViewedAds[k - 1] and pays once the count reaches the number it needs. The hub
// refreshes its texts around these; a reward that arrives after the hub is gone is paid through
// them alone.
namespace GemOffers {

using Assets::Scripts::Services::DataService;

inline constexpr std::int32_t kCount = 4;
// Gems each offer pays, and the advertisements offers 1 to 3 need.
inline constexpr std::array<std::int32_t, kCount> kQuantityGems = {70, 150, 225, 310};
inline constexpr std::array<std::int32_t, kCount - 1> kViewedAdsNumbers = {2, 3, 4};

// Whether `id` names an offer; logs, naming `caller`, when it does not.
bool IsOffer(std::int32_t id, const char* caller);
// Offer 0 paid by an advertisement: its gems, the same to the lifetime total, one advertisement
// more watched.
void PayFirstOffer(DataService& data);
// Offer k (1 to 3) paid: its gems and the same to the lifetime total; its counter back to 0.
void PayOffer(DataService& data, std::int32_t k);
// One advertisement watched towards offer k (1 to 3): the advertisement total and the counter +1.
void CountWatchedAd(DataService& data, std::int32_t k);
// Whether offer k (1 to 3) has the advertisements it needs.
bool IsDue(const DataService& data, std::int32_t k);
// One advertisement watched towards offer `id`, paid when due.
void CreditWatchedAd(DataService& data, std::int32_t id);

}  // namespace GemOffers
