#pragma once

#include "game/minigames/runner/RoadItem.h"

namespace Assets::Src::Scripts::Zorb_Run {

// A coin on the road: the runner picks it up for one pending coin.
class Coin final : public RoadItem {};

}  // namespace Assets::Src::Scripts::Zorb_Run
