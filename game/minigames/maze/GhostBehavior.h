#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Ghost;

// One of a ghost's timed behaviours: on while its component is enabled, and off again `duration`
// seconds (scaled time) after it was switched on, unless switched on again meanwhile.
class GhostBehavior : public zv::Component {
public:
    zv::Ref<Ghost> ghost;   // the ghost of the same object, looked up when it wakes
    float duration = 0.0f;  // scene data

    virtual void Enable(float seconds);
    virtual void Disable();
    void Enable() { Enable(duration); }
    bool IsOn() const { return enabled(); }

    void Awake() override;

protected:
    void CancelPendingEnd();

private:
    zv::RoutineId _pendingEnd = 0;
};
