#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <vector>

// The ring around the chosen game in the mini-game chooser: whenever the chooser is shown it sits
// on the game stored under "ChooseMiniGame" (hidden when that is no game), and it moves to a card
// as soon as the player picks it. The cards are placed from their parent's top-left corner.
class ChosenGameRing : public zv::Component {
public:
    zv::Ref<zv::RectTransform> ring;
    std::vector<zv::Ref<zv::RectTransform>> cards;  // by menu index
    float margin = 14.0f;                           // pixels the ring stands out around a card

    void OnEnable() override;
    void Show(std::int32_t game);
};
