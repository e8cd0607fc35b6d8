#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

// The three currencies and the offers made of them.
class CurrencyArt {
public:
    // A gold coin with a star, 128 × 128.
    static std::shared_ptr<zv::Sprite> Coin();
    // A faceted pink gem, 128 × 128.
    static std::shared_ptr<zv::Sprite> Gem();
    // A no-ads ticket with notched sides, 160 × 112.
    static std::shared_ptr<zv::Sprite> Ticket();
    // Growing heaps for the shop's offers, level 0 (a few) to 3 (a chest-full). 192 × 160.
    static std::shared_ptr<zv::Sprite> GemPile(int level);
    static std::shared_ptr<zv::Sprite> CoinPile(int level);
};

}  // namespace game::art
