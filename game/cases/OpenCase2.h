#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cases/BrawlerRarityType.h"
#include "game/cases/OlderCaseScreen.h"

#include <array>
#include <cstdint>
#include <string>

class AnimationCase;

// An older case screen: a tile hands it a range of slots; ten prize views name the slots it can
// give. Like the classic cases it gives a brawler 21 times in 100 while one is free, else gems.
// The first press decides and pays out everything (the price through the payment notification,
// the brawler or the gems, the coins, the opened case) and saves it at once; the second reveals;
// the third acknowledges and closes. Fields are scene data unless they say otherwise.
class OpenCase2 : public OlderCaseScreen {
public:
    static constexpr int kViews = 10;

    std::int32_t minCoin = 0, maxCoin = 0, minGem = 0, maxGem = 0;  // maxima exclusive
    // The slot id of each prize view, and the views.
    std::array<std::int32_t, kViews> massOpenBrawler{};
    std::array<zv::Ref<zv::GameObject>, kViews> massBrawler;
    bool typeCase = false, tyberCase = false;
    std::int32_t _chestPrice = 0;  // 0: the default price
    std::string boxCode;
    // The slots searched for free brawlers, set by the tile's button.
    std::int32_t leftID = 0, rightID = 0;
    // Fixed.
    std::int32_t chanceDropZorbr = 20, chanceEpic = 25, chanceLegendary = 5;

    // ---- state of the opening ----
    std::int32_t chance = 0, coin = 0, gem = 0;
    std::int32_t _idDropBrawler = 0;  // the won view
    bool firstPress = false, secondPress = false;
    bool _isBrawlerDrop = false;
    Assets::Scripts::BrawlerRarityType _brawlerType = Assets::Scripts::BrawlerRarityType::None;

    zv::Ref<zv::Text> amountCoin, amountGem;
    // The sound object, the gem view, the appearing case, the coin view, the prize holder, the screen.
    zv::Ref<zv::GameObject> audio, dropGems, emergenceCase, dropCoin, dropBrawlerGems, obj;
    zv::Ref<zv::Button> button;
    zv::Ref<AnimationCase> anim;
    zv::Ref<AllScript> _allScript;

    void LeftID(std::int32_t id);
    // Opens the screen for the range leftID to `id` when the player can pay; nothing is paid yet.
    void BuyCase(std::int32_t id);
    void Open();
    std::int32_t Price() const;
    // No brawler can come: every slot of the range, or every view's slot, is owned, or the
    // profile is not a registered one.
    bool IsFull() const;

    void OnButton() override;
    void pop() override;
    void zorbPassOn() override;

private:
    void FirstPress();
    void Decide();
};
