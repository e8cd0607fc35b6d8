#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace zv {
struct AdShow;
class Button;
class GameObject;
class Text;
}  // namespace zv

namespace Src::Advertising::Adapters::Sdk {

// What the in-house ad network's advertisement looks like on screen: a canvas above everything
// with a dimmed backdrop that keeps touches from the game, the ad card of our own upcoming game
// (a click on it is the ad's click), a countdown and a close button. It shows whatever the
// network has on screen and builds itself on first use. Scripts reach its parts by name:
// "AdCard", "AdCountdown", "AdCloseButton".
class HouseAdOverlay final : public zv::Component {
public:
    // The persistent overlay of the running engine, made on first call.
    static HouseAdOverlay* Ensure();

    // The countdown label for the advertisement on screen.
    static std::string CountdownText(const zv::AdShow& show);

    void Update() override;

private:
    void Build();

    zv::Ref<zv::GameObject> screen_;  // everything shown while an ad is on screen
    zv::Ref<zv::Text> countdown_;
    zv::Ref<zv::Button> close_;

    static inline zv::Ref<HouseAdOverlay> _instance;
};

}  // namespace Src::Advertising::Adapters::Sdk
