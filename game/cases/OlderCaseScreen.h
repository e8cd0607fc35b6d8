#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/cases/BrawlerRarityType.h"

#include <cstdint>

class AllScript;

// What the three older case screens share. Each is driven by one button pressed three times and
// animated by the older case animation, whose timeline calls back pop() as its flash ends and
// OnButton() when it is over. The menu music is ducked while a screen is open.
class OlderCaseScreen : public zv::Component {
public:
    // The screen's button can be pressed again.
    virtual void OnButton() = 0;
    // End of the flash: the coins show and the appearing case goes.
    virtual void pop() = 0;
    // Closes the screen, the music back to the menu's volume.
    virtual void zorbPassOn() = 0;

    // One draw of the older screens' layout: view 0 Legendary (roll up to 5), views 1 to 3 Epic
    // (up to 25, uniform), views 4 to 9 Default (uniform); a roll, then the view within its band.
    struct View {
        std::int32_t roll = 0;
        std::int32_t view = 0;
        Assets::Scripts::BrawlerRarityType rarity = Assets::Scripts::BrawlerRarityType::None;
    };
    static View DrawView(std::int32_t chanceLegendary, std::int32_t chanceEpic);
    // A uniform draw from [min, max), or min for an empty range.
    static std::int32_t Reward(std::int32_t min, std::int32_t max);

    // Seconds after the reveal before the button takes the press that closes the screen.
    static constexpr float kRevealSeconds = 0.6f;
    static constexpr float kDuckedMusicVolume = 0.02f;

protected:
    static void Duck(AllScript* hub, bool ducked);
    // "x" and the amount.
    static void ShowAmount(const zv::Ref<zv::Text>& label, std::int32_t amount);
    static void SendEvent(const std::string& name);
};
