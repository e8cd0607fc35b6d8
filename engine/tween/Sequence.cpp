/*
 * Forwards the building calls on a sequence handle to the SequenceCore behind it. Create registers
 * a new core with the TweenManager and wraps it; each editing method goes through Editable, which
 * stops at an empty handle, and leaves other checks to the core. They return the same handle even
 * when a change is refused, so a chain goes on.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace zv {

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    Engine::Current().System<TweenManager>().Add(core);
    return Sequence(std::move(core));
}

SequenceCore* Sequence::Editable(const char* operation) const {
    if (!core()) {
        Log::Warning("[Sequence::{}] The sequence handle is empty", operation);
        return nullptr;
    }
    // The cast relies on Create, which puts a SequenceCore into the handle.
    return static_cast<SequenceCore*>(core().get());
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (SequenceCore* s = Editable("Append")) s->Insert(s->end(), tween.core(), "Append");
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    // If the last Append placed its tween at 2 s, this one starts at 2 s too, and the end moves
    // only if it runs longer.
    if (SequenceCore* s = Editable("Join")) s->Insert(s->lastPosition(), tween.core(), "Join");
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    if (SequenceCore* s = Editable("Insert")) s->Insert(atSeconds, tween.core(), "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = Editable("AppendInterval")) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* s = Editable("PrependInterval")) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* s = Editable("AppendCallback"))
        s->InsertCallback(s->end(), std::move(callback), "AppendCallback");
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (SequenceCore* s = Editable("InsertCallback"))
        s->InsertCallback(atSeconds, std::move(callback), "InsertCallback");
    return *this;
}

}  // namespace zv
