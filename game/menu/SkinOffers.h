#pragma once

#include "game/cases/BrawlerSkins.h"

#include <array>
#include <cstdint>
#include <span>

// The skins on sale: for each of the eleven brawlers with a skin (BrawlerSkins), the preference
// key that records its skin bought (1) and the price in gems. The first ten share one purchase
// path and their index here is their `skinsName` index; the last, the skin of brawler 0, has a
// path of its own.
struct SkinOffer {
    std::int32_t brawler;
    const char* key;
    std::int32_t price;

    constexpr std::int32_t skin() const { return Assets::Scripts::BrawlerSkins::SkinOf(brawler); }
};

inline constexpr std::int32_t kSkinPrice = 90;
inline constexpr std::int32_t kRedMoscowPrice = 120;

inline constexpr std::array<SkinOffer, 11> kSkinOffers = {{
    {9, "BuyAmogus", kSkinPrice},
    {42, "BuyFred", kSkinPrice},
    {65, "BuyPC", kSkinPrice},
    {64, "BuyXYGI", kSkinPrice},
    {44, "BuySAMURAIDOG", kSkinPrice},
    {50, "kotolt", kSkinPrice},
    {27, "shpion", kSkinPrice},
    {36, "racer", kSkinPrice},
    {113, "cry", kSkinPrice},
    {8, "ver2", kSkinPrice},
    {0, "BuyRedMoscow", kRedMoscowPrice},
}};

// The ten that BuySkins(index) sells, in `skinsName` order.
inline constexpr std::span<const SkinOffer> kIndexedSkinOffers(kSkinOffers.data(), 10);
// The skin of brawler 0, sold by BuyRedMoscow.
inline constexpr const SkinOffer& kRedMoscowOffer = kSkinOffers[10];

// The offer a brawler or its skin belongs to, or nullptr for every other id.
constexpr const SkinOffer* SkinOfferOf(std::int32_t brawlerOrSkin) {
    for (const SkinOffer& offer : kSkinOffers)
        if (offer.brawler == brawlerOrSkin || offer.skin() == brawlerOrSkin) return &offer;
    return nullptr;
}

static_assert(
    [] {
        for (const SkinOffer& offer : kSkinOffers)
            if (offer.skin() < 0) return false;
        return kSkinOffers.size() == Assets::Scripts::BrawlerSkins::kPairs.size();
    }(),
    "every brawler with a skin has exactly one offer");
