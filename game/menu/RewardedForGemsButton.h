#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>

class AllScript;

// The button of one ads-for-gems offer. Without a ticket it asks the ad facade for a rewarded
// advertisement, and the offer moves on only when that advertisement has been watched to the end;
// with a ticket it pays with tickets at once. Its icon shows which the next press will do.
class RewardedForGemsButton : public zv::Component {
public:
    std::int32_t id = 0;  // the offer, 0 to 3
    zv::Ref<zv::GameObject> adsIcon;
    zv::Ref<zv::GameObject> ticketsIcon;
    // The hub, looked up on the main camera's object whenever the button becomes active.
    zv::Ref<AllScript> _allScript;

    void OnEnable() override;
    // The icon follows the ticket balance at once.
    void Update() override;

    void OnClick();
    void UpdateSprite();
};
