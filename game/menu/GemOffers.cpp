/*
 * Pays gem offers on the profile alone: CreditWatchedAd pays offer 0 at once, and for the others
 * counts the advertisement, then pays if the count is due.
 */
#include "game/menu/GemOffers.h"

#include "engine/core/Log.h"
#include "game/core/DataService.h"

namespace GemOffers {
namespace {

// Offer 0 has no counter, so offer k uses slot k - 1; k must be at least 1.
size_t Counter(std::int32_t k) {
    return static_cast<size_t>(k - 1);
}

}  // namespace

bool IsOffer(std::int32_t id, const char* caller) {
    if (id >= 0 && id < kCount) return true;
    zv::Log::Error("[{}] No gem offer {}: the offers are 0 to {}", caller, id, kCount - 1);
    return false;
}

void PayFirstOffer(DataService& data) {
    data.AddGems(kQuantityGems[0]);
    data.AddTotalNumberOfGems(kQuantityGems[0]);
    data.AddNumberOfAdsViewed(1);
}

void PayOffer(DataService& data, std::int32_t k) {
    data.AddGems(kQuantityGems[static_cast<size_t>(k)]);
    data.AddTotalNumberOfGems(kQuantityGems[static_cast<size_t>(k)]);
    data.RefreshViewedAds(k - 1);
}

void CountWatchedAd(DataService& data, std::int32_t k) {
    data.AddNumberOfAdsViewed(1);
    data.AddViewedAds(k - 1, 1);
}

// Offer 2 reads slot 1 and is due from 3 advertisements on.
bool IsDue(const DataService& data, std::int32_t k) {
    return data.ViewedAds[Counter(k)] >= kViewedAdsNumbers[Counter(k)];
}

// The id must already have passed IsOffer, since it is used as an index unchecked. Counting
// precedes the test, so the advertisement that completes the number pays at once.
void CreditWatchedAd(DataService& data, std::int32_t id) {
    if (id == 0) {
        PayFirstOffer(data);
        return;
    }
    CountWatchedAd(data, id);
    if (IsDue(data, id)) PayOffer(data, id);
}

}  // namespace GemOffers
