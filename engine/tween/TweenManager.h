#pragma once

#include "engine/core/EngineSystem.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace zv {

class Object;
class TweenCore;

// Runs every top-level tween and sequence once a frame, after routines and before LateUpdate:
// Engine::Current().System<TweenManager>(). Tweens made or killed from a tween callback are safe:
// new ones first move in the next pass, killed ones are dropped after the pass.
class TweenManager final : public EngineSystem {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    // Ends every tween without callbacks, so handles that outlive the engine read as not active.
    ~TweenManager() override;

    void OnAnimate() override;

    void Add(std::shared_ptr<TweenCore> tween);
    // Kills (or completes) every top-level tween whose target is `target`; returns how many.
    int Kill(const Object* target, bool complete);
    // Top-level tweens and sequences not yet completed or killed, paused ones included.
    size_t ActiveCount() const;

private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace zv
