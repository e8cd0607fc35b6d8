/*
 * Holds the shared list of tweens and advances it once per OnAnimate. Entries leave the list only
 * at the end of that pass, so Kill merely marks tweens dead, and callbacks can append while a loop
 * is running.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace zv {

TweenManager::~TweenManager() {
    for (auto& t : tweens_) {
        t->DieSilently();
        t->Release();
    }
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenManager::OnAnimate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Callbacks may add tweens (appended, not run in this pass) but never remove any: the pointer
    // stays valid even if the vector grows.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = tweens_[i].get();
        tween->Update(scaled, unscaled);
    }
    // A nested tween is dropped without Release, because its sequence still needs its callbacks
    // and accessors.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) {
        if (t->IsNested()) return true;  // its sequence holds it now
        if (t->IsAlive()) return false;
        t->Release();
        return true;
    });
}

int TweenManager::Kill(const Object* target, bool complete) {
    // Without this, null would match every tween that has no target.
    if (target == nullptr) return 0;
    int killed = 0;
    // Fixed before the loop, so tweens added by OnComplete or OnKill callbacks are not killed too.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = tweens_[i].get();
        if (!tween->IsAlive() || tween->IsNested() || tween->target() != target) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

// Counts by walking the list, since dead tweens stay in it until the next pass.
size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const std::shared_ptr<TweenCore>& t) { return t->IsAlive() && !t->IsNested(); }));
}

}  // namespace zv
