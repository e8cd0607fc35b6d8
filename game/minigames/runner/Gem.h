#pragma once

#include "game/minigames/runner/RoadItem.h"

namespace Assets::Src::Scripts::Zorb_Run {

// A gem on the road: the runner picks it up for one pending gem.
class Gem final : public RoadItem {};

}  // namespace Assets::Src::Scripts::Zorb_Run
