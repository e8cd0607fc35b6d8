#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <functional>
#include <memory>

namespace zv {

class GameObject;
class Object;
class TweenCore;
struct TweenCallbacks;

// A handle to a tween or a sequence; it may be empty. Copies are cheap and refer to the same tween.
// It shares the tween's state, so once the tween has completed or been killed it reads as not
// active, and every call on it does nothing. The option setters chain:
//   Tween::Scale(transform, Vector3{1.2f, 1.2f, 1}, 0.6f).SetEase(Ease::OutBounce)
//       .SetLoops(2, LoopType::Yoyo).OnComplete([] { ... });
// Options are meant to be set when the tween is made; the delay and SetRelative only matter before
// it starts. A tween inside a sequence is controlled through its sequence.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Alive: not yet completed or killed (paused tweens are active).
    bool IsActive() const;
    // Active and not paused (waiting out its delay counts as playing).
    bool IsPlaying() const;

    // Stops where it is and fires OnKill; with complete, completes first.
    void Kill(bool complete = false);
    // Jumps to the end value (of the last loop; an endless tween: of its current loop), fires
    // OnComplete once, and ends.
    void Complete();
    TweenHandle& Pause();
    TweenHandle& Play();

    TweenHandle& SetEase(Ease ease);
    // loops -1 loops forever; each loop lasts the tween's duration.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds to wait before the start; the start values are read after it.
    TweenHandle& SetDelay(float seconds);
    // The end value is an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    // Runs on real time: goes on while the time scale is 0.
    TweenHandle& SetUnscaledTime(bool unscaled = true);
    // The object the tween works on: Tween::Kill(target) finds it, and it dies silently (no
    // callbacks) once the target is destroyed. Transform shortcuts set it themselves.
    TweenHandle& SetTarget(Object* target);
    // Binds the tween to an object's life without making it the target.
    TweenHandle& SetLink(GameObject* link);

    TweenHandle& OnStart(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnKill(std::function<void()> callback);

    const std::shared_ptr<TweenCore>& core() const { return core_; }

private:
    // The core when it is alive; also refuses, with a warning, control of a tween in a sequence.
    TweenCore* Live() const;
    TweenCore* Controllable(const char* operation) const;
    TweenHandle& SetCallback(std::function<void()> TweenCallbacks::*slot, std::function<void()> callback);

    std::shared_ptr<TweenCore> core_;
};

}  // namespace zv
