#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace zv {

// The timeline of a sequence: tweens and callbacks placed at times (seconds from its start). It
// plays them as its own time passes, loops as a whole, and on the way back of a yoyo plays them in
// reverse. Everything is placed before it starts; nested sequences are not supported.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0.0, Ease::Linear) {}

    bool IsSequence() const override { return true; }

    // Each returns false, with a warning under `operation`, when the change is refused.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween, const char* operation);
    bool InsertCallback(double at, std::function<void()> callback, const char* operation);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);

    // Where Append and Join place things: the end, and the time of the last thing added.
    double end() const { return duration_; }
    double lastPosition() const { return lastPosition_; }

    void Release() override;

private:
    struct Entry {
        double at;
        std::shared_ptr<TweenCore> tween;  // empty for a callback
        std::function<void()> callback;
    };

    bool CanChange(const char* operation) const;
    bool CheckTime(double seconds, const char* operation) const;
    void Startup() override;
    void Render(double t) override;
    void OnDied() override;
    void BeginLoop();
    // Moves the play head within the current loop, firing callbacks passed on the way forward.
    void PlayTo(double local, bool backward);

    std::vector<Entry> entries_;
    double lastPosition_ = 0.0;
    long long loop_ = 0;
    double playhead_ = -1.0;  // before the start: a callback at 0 is still due
};

}  // namespace zv
