#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

#include <optional>

namespace Assets::Src::Scripts::Zorb_Jump {

class Jumper;
class PlatformSpawner;

// Plays the jump game by itself, pressing ←/→ as a player would: it aims for the highest platform
// it can still land on (a trampoline first), at the nearest spot of it, and steps aside from
// enemies and shots coming its way. In the development environment F8 and the switch "Autopilot"
// turn it on and off (a demonstration, and a way for scripts to climb); the tests and the
// benchmarks play with it. Off at first.
class JumpAutopilot final : public zv::Component {
public:
    zv::Ref<PlatformSpawner> _spawner;

    // The character's flight as the planner sees it. World units and seconds.
    struct Flight {
        zv::Vector2 position;
        zv::Vector2 velocity;
        float tilt;        // the steering, as Jumper::horizontal
        float gravity;     // units a second squared, downwards
        zv::Vector2 half;  // half the character's box
        float Feet() const { return position.y - half.y; }
        Flight After(int direction, float seconds) const;
    };

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    // -1 (left), 0 or 1 (right): the key it holds.
    int Held() const { return _held; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Aim {
        float x;
        float top;
    };
    static Flight Now(const Jumper& jumper);
    // Where to be when the character comes down, if anywhere is in reach.
    std::optional<Aim> ChooseLanding(const Flight& f) const;
    int Planned(const Flight& f) const;
    float Clearance(const Flight& from, int direction) const;
    int Choose(const Flight& now, int planned) const;
    void Hold(int direction);

    bool _isOn = false;
    int _held = 0;
};

}  // namespace Assets::Src::Scripts::Zorb_Jump
