#pragma once

#include "game/core/StepsLoader.h"

namespace Src::Startup::Steps {

// Starts the advertising facade. It waits for nothing: the ad network goes on initialising in
// the background while the start-up moves on.
class AdvertisingInitStep : public StepsLoader::Step {
public:
    explicit AdvertisingInitStep(int number) : Step(number) {}

    zv::Routine Act() override;
};

}  // namespace Src::Startup::Steps
