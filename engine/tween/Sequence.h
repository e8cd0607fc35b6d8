#pragma once

#include "engine/tween/TweenHandle.h"

#include <functional>
#include <memory>

namespace zv {

class SequenceCore;

// A handle to a sequence: tweens and callbacks placed on one timeline that plays, loops, pauses
// and ends as one tween. Build it before it starts (the frame it was made in). A tween placed in it
// must not have started yet and should have its options set, since its length counts from then;
// the sequence alone runs it. A nested tween reads its start value when the sequence first reaches
// it, and its OnComplete fires each time the sequence passes its end going forward, as callbacks
// placed in the sequence fire when it passes their time going forward. Times are seconds.
//   Sequence s = Sequence::Create();
//   s.Append(Tween::Scale(t, 2.0f, 0.5f)).Join(Tween::Fade(get, set, 0.0f, 0.5f)).AppendCallback(done);
class Sequence : public TweenHandle {
public:
    // An empty handle.
    Sequence() = default;
    // A new, empty sequence, playing from the next tween pass.
    static Sequence Create();

    // At the end of the sequence.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the last thing added.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}
    SequenceCore* Editable(const char* operation) const;
};

}  // namespace zv
