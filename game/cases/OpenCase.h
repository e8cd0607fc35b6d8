#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cases/OlderCaseScreen.h"

#include <array>
#include <cstdint>

class AnimationCase;

// The oldest case screen. It always gives one of its ten prize views' brawlers, owned or not;
// its flags can also make it the plain display of a special brawler it grants when first shown
// (the pass's brawler prizes): orvel off grants 51; orvel on and kotolt off 50; then general off
// 104, u off 103; all four on grant nothing. The first press pays the price and grants the prize
// at once, so leaving the screen before the end never loses it. Fields are scene data.
class OpenCase : public OlderCaseScreen {
public:
    static constexpr int kViews = 10;

    std::int32_t minCoin = 0, maxCoin = 0;
    std::array<std::int32_t, kViews> massOpenBrawler{};
    std::array<zv::Ref<zv::GameObject>, kViews> massBrawler;
    bool orvel = true, kotolt = true, general = true, u = true;
    bool marrowPetux = false;  // the dearer price
    std::int32_t chanceEpic = 25, chanceLegendary = 5;

    // ---- state of the opening ----
    std::int32_t chance = 0, coin = 0, idDropBrawler = 0;
    bool firstPress = false, secondPress = false;

    zv::Ref<zv::Text> amountCoin;
    // The appearing case, the coin view, the prize holder, the screen, the special brawler's
    // view, the sound object.
    zv::Ref<zv::GameObject> emergenceCase, dropCoin, dropBrawler, obj, orvelObj, audio;
    zv::Ref<zv::Button> but;
    zv::Ref<AnimationCase> anim;
    zv::Ref<AllScript> methodsMainCamera;

    // The case's tile.
    void oooopen();
    void Open();
    std::int32_t Price() const { return marrowPetux ? 50 : 25; }
    // The special brawler the flags grant, or -1.
    std::int32_t SpecialBrawler() const;

    void OnEnable() override;
    // However the screen goes (its button, or Esc closing a popup), the music comes back.
    void OnDisable() override;
    void OnButton() override;
    void pop() override;
    void zorbPassOn() override;

private:
    // Grants the special brawler (saved at once); false when the flags grant none.
    bool GrantSpecial();
    void FirstPress();

    bool _shown = false;  // the screen has been active once
};
