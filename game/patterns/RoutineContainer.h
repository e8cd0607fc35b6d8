#pragma once

#include "game/patterns/SingletonComponent.h"

namespace Ironleaf::DesignPatterns::Routines {

// The shared, persistent host of timed routines that belong to no scene object (the ad adapters'
// start-up). Its routines always run to their end: stopping them all is refused.
class RoutineContainer final : public Singletons::SingletonComponent<RoutineContainer> {
public:
    void StopAllRoutines() override;

protected:
    bool Persistent() const override { return true; }
};

}  // namespace Ironleaf::DesignPatterns::Routines
