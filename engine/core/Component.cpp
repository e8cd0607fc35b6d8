/*
 * Forwards a component's requests to its game object and to the current engine, which keeps the
 * frame lists and runs the routines.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace zv {

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    // The flag is left to the engine, which compares it with the old value and does nothing when
    // they match.
    Engine::Current().SetComponentEnabled(this, enabled);
}

bool Component::isActiveAndEnabled() const {
    // Stays false until the engine begins the OnEnable call, even if the flag and object are
    // active.
    return enabled_ && enableCalled_ && gameObject_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) {
        Log::Error("[{}::StartRoutine] Routine couldn't be started because the game object '{}' is inactive",
                   ShortTypeName(typeid(*this)), name());
        // Id 0 stands for a routine that was not started.
        return 0;
    }
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Engine::Current().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    Engine::Current().Routines().StopAll(this);
}

namespace {
// The action is taken by value so that it lives in the coroutine frame across the wait.
Routine InvokeAfter(std::function<void()> action, float seconds) {
    co_await WaitForSeconds{seconds};
    action();
}
}  // namespace

RoutineId Component::Invoke(std::function<void()> action, float seconds) {
    return StartRoutine(InvokeAfter(std::move(action), seconds));
}

// The base versions mark the callback as not implemented, so the engine stops calling it.
void Component::FixedUpdate() {
    // Clears one bit, e.g. 7 becomes 6. At 0 the engine drops the component from its frame list.
    callbacks_ &= static_cast<unsigned char>(~kFixedUpdate);
}
void Component::Update() {
    callbacks_ &= static_cast<unsigned char>(~kUpdate);
}
void Component::LateUpdate() {
    callbacks_ &= static_cast<unsigned char>(~kLateUpdate);
}

}  // namespace zv
