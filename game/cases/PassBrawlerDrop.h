#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

class AllScript;

// The pass's brawler prizes are the older case opener's pass variant: a panel that adds its
// brawler to the collection when it is shown, which the player closes. Until that opener is built,
// this component stands in for it on the two prize panels: it grants `brawler` directly as the
// panel is shown, with its rarity's fanfare, saves it at once and says so in the log. Replace it with the
// opener on the panels (PassBuilder.cpp) once the opener exists.
class PassBrawlerDrop : public zv::Component {
public:
    std::int32_t brawler = -1;
    zv::Ref<AllScript> _allScript;

    void OnEnable() override;
    // Hides the panel (its button).
    void zorbPassOn();
};
