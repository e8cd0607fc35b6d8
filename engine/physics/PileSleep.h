#pragma once

#include <unordered_map>

class b2Body;
class b2World;

namespace zv {

// Lets a large resting pile fall asleep. Box2D puts a group of touching bodies to sleep only once
// every body's speed has stayed under its tolerance for half a second at once; in a tall pile the
// solver never quite converges, and a few of the bodies always creep or jitter a little faster
// than that (in a pile of 800, 799 stay awake for good, 1.9 ms a step). Here a body rests when,
// over its last kTimeToSleep, it moved less than kRestDistance and turned less than kRestAngle,
// and it is not moving fast now; a group of touching dynamic bodies that all rest goes to sleep
// together, as Box2D's own islands do. A body that really moves, or is moved, stays awake, and so
// does one that may not sleep, with what it touches.
class PileSleep {
public:
    static constexpr float kTimeToSleep = 0.5f;    // seconds, one window
    static constexpr float kRestDistance = 0.02f;  // world units a window
    static constexpr float kRestAngle = 0.035f;    // radians a window (2 degrees)
    static constexpr float kRestSpeed = 0.1f;      // world units a second, right now
    static constexpr float kRestSpin = 1.0f;       // radians a second, right now

    // After each step of `world`, `dt` seconds long.
    void AfterStep(b2World& world, float dt);

private:
    struct Rest {
        float x, y, angle;    // where the body was when its window began
        float time = 0.0f;    // seconds into the window
        bool rested = false;  // the last whole window was a rest
        bool seen = false;
    };
    bool Resting(b2Body& body, float dt);

    std::unordered_map<b2Body*, Rest> rest_;
};

}  // namespace zv
