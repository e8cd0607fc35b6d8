#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cases/OlderCaseScreen.h"

#include <array>
#include <cstdint>
#include <memory>

class AnimationCase;
class CustomDefaultBox;
namespace Assets::Scripts::Custom {
class ChooseCustomBrawler;
}

// The opener of the custom case: the only way to open it, once all ten slots are complete. Every
// opening gives one of the player's custom brawlers (slot 0 the legendary, 1 to 3 epic, 4 to 9
// default; one already owned can come again). The first press pays the price and grants the
// brawler together, saved at once, so leaving before the reveal loses nothing. Scene data.
class OpenCustomDefaultCase : public OlderCaseScreen {
public:
    static constexpr int kViews = 10;
    static constexpr std::int32_t kPrice = 99;

    std::int32_t minCoin = 0, maxCoin = 0;
    // One prize view per custom slot.
    std::array<zv::Ref<zv::GameObject>, kViews> massBrawler;
    std::int32_t chanceEpic = 25, chanceLegendary = 5;

    // ---- state of the opening ----
    std::int32_t coin = 0, idDropBrawler = 0, chance = 0;
    bool firstPress = false, secondPress = false;

    zv::Ref<zv::Text> amountCoin;
    // The gems on the shop object; the won brawler's name and rarity under its view.
    zv::Ref<zv::Text> _shopGems, _prizeName, _prizeRarity;
    // The fanfare of the reveal, by rarity value.
    std::array<std::shared_ptr<zv::AudioClip>, 5> _fanfares;
    // The appearing case, the coin view, the prize holder, the sound object, the custom case's
    // menu (hidden while the screen shows), and the gem counter shown over the screen.
    zv::Ref<zv::GameObject> emergenceCase, dropCoin, dropBrawler, audio, customCaseMenu, shop;
    zv::Ref<zv::Button> but;  // off until the screen is open
    zv::Ref<AnimationCase> anim;
    zv::Ref<CustomDefaultBox> customDefaultBox;
    zv::Ref<AllScript> _allScript;
    zv::Ref<Assets::Scripts::Custom::ChooseCustomBrawler> _chooseCustomBrawler;
    // The prize view's size once shown, in reference pixels.
    float _prizeSize = 250.0f;

    // The custom case's open button: the case must be complete and the player able to pay.
    void oooopen();
    void Open();

    void OnButton() override;
    void pop() override;
    void zorbPassOn() override;

private:
    void FirstPress();
    void Reveal();
    void ShowGems();
    Assets::Scripts::Custom::ChooseCustomBrawler* Chooser();
};
