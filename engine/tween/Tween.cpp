/*
 * Builds tweens and hands each one to the TweenManager. The transform shortcuts pick a getter and
 * setter pair from the Property constants and go through Whole, Axis or PunchOf to To or Punch,
 * which create the core and register it. A missing transform gives an empty handle and a bad
 * duration becomes 0, each with a warning. Value and Fade are built on To as well, with getters
 * and setters of their own.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/PunchTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

// A vector property of a transform, as its getter and setter.
struct Property {
    // Member function pointers let one helper serve every property. A new property needs a const
    // getter returning Vector3 by value and a setter taking one by value.
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};
constexpr Property kPosition{&Transform::position, &Transform::SetPosition};
constexpr Property kLocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr Property kRotation{&Transform::eulerAngles, &Transform::SetEulerAngles};
constexpr Property kLocalRotation{&Transform::localEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Property kScale{&Transform::localScale, &Transform::SetLocalScale};

// Looked up on each call, so it belongs to whichever engine is current.
TweenManager& Manager() {
    return Engine::Current().System<TweenManager>();
}

float CheckedDuration(float duration, const char* operation) {
    // The isfinite test is there for infinity, which would pass the second test. NaN, infinity and
    // -1 all become 0, and the tween is still made.
    if (std::isfinite(duration) && duration >= 0.0f) return duration;
    Log::Warning("[Tween::{}] Invalid duration {} s; it ends at once", operation, duration);
    return 0.0f;
}

bool CheckTransform(const Transform* transform, const char* operation) {
    if (transform != nullptr) return true;
    Log::Warning("[Tween::{}] No transform; no tween is made", operation);
    return false;
}

TweenHandle Register(std::shared_ptr<TweenCore> core) {
    // Add has to come first: the next line moves `core` away and leaves it null.
    Manager().Add(core);
    return TweenHandle(std::move(core));
}

TweenHandle Whole(Transform* t, Property p, Vector3 endValue, float duration, const char* operation) {
    if (!CheckTransform(t, operation)) return {};
    // The lambdas capture the transform's pointer, so they read and write the live object. The
    // duration is checked inside To, so a warning about it names To and not `operation`.
    return Tween::To<Vector3>([t, p] { return (t->*p.get)(); }, [t, p](Vector3 v) { (t->*p.set)(v); },
                              endValue, duration)
        .SetTarget(t);
}

// One axis of a vector property; the other axes keep whatever they hold at each step.
TweenHandle Axis(Transform* t, Property p, float Vector3::*axis, float endValue, float duration,
                 const char* operation) {
    if (!CheckTransform(t, operation)) return {};
    return Tween::To<float>([t, p, axis] { return (t->*p.get)().*axis; },
                            [t, p, axis](float v) {
                                // Read afresh at every step, so MoveX and MoveY can run on one
                                // transform together. With the position at (1, 2, 3), an x step to
                                // 5 writes (5, 2, 3).
                                Vector3 value = (t->*p.get)();
                                value.*axis = v;
                                (t->*p.set)(value);
                            },
                            endValue, duration)
        .SetTarget(t);
}

TweenHandle PunchOf(Transform* t, Property p, Vector3 punch, float duration, int vibrato, float elasticity,
                    const char* operation) {
    if (!CheckTransform(t, operation)) return {};
    // Unlike Axis, a punch writes the whole vector, built on the start value it read once. Changes
    // that others make to the same property meanwhile are overwritten at the next step.
    return Tween::Punch([t, p] { return (t->*p.get)(); }, [t, p](Vector3 v) { (t->*p.set)(v); }, punch,
                        duration, vibrato, elasticity)
        .SetTarget(t);
}

}  // namespace

// std::type_identity_t keeps the two functions out of template deduction, so T follows from
// endValue and plain lambdas can be passed.
template <TweenValue T>
TweenHandle Tween::To(std::type_identity_t<std::function<T()>> getter,
                      std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return Register(std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue,
                                                 CheckedDuration(duration, "To")));
}

template <TweenValue T>
TweenHandle Tween::Value(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> onValue) {
    // The getter returns the captured `from`, so the start does not depend on when the tween
    // begins.
    return To<T>([from] { return from; }, std::move(onValue), to, duration);
}

// The templates are defined in this source file, so other files can link only against the types
// instantiated here. A further value type needs its own line below.
#define ZV_TWEEN_VALUE_TYPE(T)                                                               \
    template TweenHandle Tween::To<T>(std::function<T()>, std::function<void(T)>, T, float); \
    template TweenHandle Tween::Value<T>(T, T, float, std::function<void(T)>);
ZV_TWEEN_VALUE_TYPE(float)
ZV_TWEEN_VALUE_TYPE(Vector2)
ZV_TWEEN_VALUE_TYPE(Vector3)
ZV_TWEEN_VALUE_TYPE(Color)
#undef ZV_TWEEN_VALUE_TYPE

TweenHandle Tween::Fade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                        float duration) {
    // The first lambda copies the getter because the second needs it too. At each step the current
    // colour is read again and only its alpha replaced, so a change to red, green or blue made
    // meanwhile is kept.
    return To<float>([getter] { return getter().a; },
                     [getter, setter = std::move(setter)](float a) { setter(getter().WithAlpha(a)); },
                     endAlpha, duration);
}

TweenHandle Tween::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                         float duration, int vibrato, float elasticity) {
    // Written as a negation so that NaN, which fails every comparison, is caught as well.
    if (!(elasticity >= 0.0f && elasticity <= 1.0f)) {
        Log::Warning("[Tween::Punch] Elasticity {} is outside 0..1; clamped", elasticity);
        // std::clamp would let NaN through, so it becomes 1 separately. Otherwise -0.5 turns into
        // 0 and 3 into 1.
        elasticity = std::isnan(elasticity) ? 1.0f : std::clamp(elasticity, 0.0f, 1.0f);
    }
    return Register(std::make_shared<PunchTweener>(std::move(getter), std::move(setter), punch,
                                                   CheckedDuration(duration, "Punch"), vibrato, elasticity));
}

// Works on the world position; LocalMove is the counterpart relative to the parent.
TweenHandle Tween::Move(Transform* t, Vector3 end, float d) {
    return Whole(t, kPosition, end, d, "Move");
}
TweenHandle Tween::MoveX(Transform* t, float end, float d) {
    return Axis(t, kPosition, &Vector3::x, end, d, "MoveX");
}
TweenHandle Tween::MoveY(Transform* t, float end, float d) {
    return Axis(t, kPosition, &Vector3::y, end, d, "MoveY");
}
TweenHandle Tween::LocalMove(Transform* t, Vector3 end, float d) {
    return Whole(t, kLocalPosition, end, d, "LocalMove");
}
TweenHandle Tween::LocalMoveX(Transform* t, float end, float d) {
    return Axis(t, kLocalPosition, &Vector3::x, end, d, "LocalMoveX");
}
TweenHandle Tween::LocalMoveY(Transform* t, float end, float d) {
    return Axis(t, kLocalPosition, &Vector3::y, end, d, "LocalMoveY");
}
// The rotation is handled as a Vector3 of Euler angles, so it takes the same path as a move.
TweenHandle Tween::Rotate(Transform* t, Vector3 end, float d) {
    return Whole(t, kRotation, end, d, "Rotate");
}
TweenHandle Tween::LocalRotate(Transform* t, Vector3 end, float d) {
    return Whole(t, kLocalRotation, end, d, "LocalRotate");
}
TweenHandle Tween::Scale(Transform* t, Vector3 end, float d) {
    return Whole(t, kScale, end, d, "Scale");
}
TweenHandle Tween::Scale(Transform* t, float end, float d) {
    // One number for all axes: 2 becomes (2, 2, 2).
    return Scale(t, Vector3{end, end, end}, d);
}
TweenHandle Tween::ScaleX(Transform* t, float end, float d) {
    return Axis(t, kScale, &Vector3::x, end, d, "ScaleX");
}
TweenHandle Tween::ScaleY(Transform* t, float end, float d) {
    return Axis(t, kScale, &Vector3::y, end, d, "ScaleY");
}
// Punches the local position, so the swing is measured in the parent's space and goes along when
// the parent moves.
TweenHandle Tween::PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return PunchOf(t, kLocalPosition, punch, d, vibrato, elasticity, "PunchPosition");
}
TweenHandle Tween::PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return PunchOf(t, kLocalRotation, punch, d, vibrato, elasticity, "PunchRotation");
}
TweenHandle Tween::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return PunchOf(t, kScale, punch, d, vibrato, elasticity, "PunchScale");
}

// The transform shortcuts set their transform as the target. Tweens made directly with To, Value,
// Fade or Punch get none here, so the caller has to set one before they can be matched by target.
int Tween::Kill(const Object* target, bool complete) {
    return Manager().Kill(target, complete);
}

}  // namespace zv
