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

using Vector3Getter = Vector3 (Transform::*)() const;
using Vector3Setter = void (Transform::*)(Vector3);

TweenManager& Manager() {
    return Engine::Current().System<TweenManager>();
}

float CheckedDuration(float duration, const char* operation) {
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
    Manager().Add(core);
    return TweenHandle(std::move(core));
}

TweenHandle Property(Transform* t, Vector3Getter get, Vector3Setter set, Vector3 endValue, float duration,
                     const char* operation) {
    if (!CheckTransform(t, operation)) return {};
    return Tween::To<Vector3>([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); },
                              endValue, duration)
        .SetTarget(t);
}

// One axis of a vector property; the other axes keep whatever they hold at each step.
TweenHandle Axis(Transform* t, Vector3Getter get, Vector3Setter set, float Vector3::*axis, float endValue,
                 float duration, const char* operation) {
    if (!CheckTransform(t, operation)) return {};
    return Tween::To<float>([t, get, axis] { return (t->*get)().*axis; },
                            [t, get, set, axis](float v) {
                                Vector3 value = (t->*get)();
                                value.*axis = v;
                                (t->*set)(value);
                            },
                            endValue, duration)
        .SetTarget(t);
}

TweenHandle PunchProperty(Transform* t, Vector3Getter get, Vector3Setter set, Vector3 punch, float duration,
                          int vibrato, float elasticity, const char* operation) {
    if (!CheckTransform(t, operation)) return {};
    return Tween::Punch([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); }, punch,
                        duration, vibrato, elasticity)
        .SetTarget(t);
}

}  // namespace

template <TweenValue T>
TweenHandle Tween::To(std::type_identity_t<std::function<T()>> getter,
                      std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return Register(std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue,
                                                 CheckedDuration(duration, "To")));
}

template <TweenValue T>
TweenHandle Tween::Value(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> onValue) {
    return To<T>([from] { return from; }, std::move(onValue), to, duration);
}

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
    return To<float>([getter] { return getter().a; },
                     [getter, setter = std::move(setter)](float a) { setter(getter().WithAlpha(a)); },
                     endAlpha, duration);
}

TweenHandle Tween::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                         float duration, int vibrato, float elasticity) {
    if (!(elasticity >= 0.0f && elasticity <= 1.0f)) {
        Log::Warning("[Tween::Punch] Elasticity {} is outside 0..1; clamped", elasticity);
        elasticity = std::isnan(elasticity) ? 1.0f : std::clamp(elasticity, 0.0f, 1.0f);
    }
    return Register(std::make_shared<PunchTweener>(std::move(getter), std::move(setter), punch,
                                                   CheckedDuration(duration, "Punch"), vibrato, elasticity));
}

TweenHandle Tween::Move(Transform* t, Vector3 endValue, float duration) {
    return Property(t, &Transform::position, &Transform::SetPosition, endValue, duration, "Move");
}
TweenHandle Tween::MoveX(Transform* t, float endValue, float duration) {
    return Axis(t, &Transform::position, &Transform::SetPosition, &Vector3::x, endValue, duration, "MoveX");
}
TweenHandle Tween::MoveY(Transform* t, float endValue, float duration) {
    return Axis(t, &Transform::position, &Transform::SetPosition, &Vector3::y, endValue, duration, "MoveY");
}
TweenHandle Tween::LocalMove(Transform* t, Vector3 endValue, float duration) {
    return Property(t, &Transform::localPosition, &Transform::SetLocalPosition, endValue, duration,
                    "LocalMove");
}
TweenHandle Tween::LocalMoveX(Transform* t, float endValue, float duration) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::x, endValue, duration,
                "LocalMoveX");
}
TweenHandle Tween::LocalMoveY(Transform* t, float endValue, float duration) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::y, endValue, duration,
                "LocalMoveY");
}
TweenHandle Tween::Rotate(Transform* t, Vector3 endValue, float duration) {
    return Property(t, &Transform::eulerAngles, &Transform::SetEulerAngles, endValue, duration, "Rotate");
}
TweenHandle Tween::LocalRotate(Transform* t, Vector3 endValue, float duration) {
    return Property(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, endValue, duration,
                    "LocalRotate");
}
TweenHandle Tween::Scale(Transform* t, Vector3 endValue, float duration) {
    return Property(t, &Transform::localScale, &Transform::SetLocalScale, endValue, duration, "Scale");
}
TweenHandle Tween::Scale(Transform* t, float endValue, float duration) {
    return Scale(t, Vector3{endValue, endValue, endValue}, duration);
}
TweenHandle Tween::ScaleX(Transform* t, float endValue, float duration) {
    return Axis(t, &Transform::localScale, &Transform::SetLocalScale, &Vector3::x, endValue, duration,
                "ScaleX");
}
TweenHandle Tween::ScaleY(Transform* t, float endValue, float duration) {
    return Axis(t, &Transform::localScale, &Transform::SetLocalScale, &Vector3::y, endValue, duration,
                "ScaleY");
}
TweenHandle Tween::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchProperty(t, &Transform::localPosition, &Transform::SetLocalPosition, punch, duration, vibrato,
                         elasticity, "PunchPosition");
}
TweenHandle Tween::PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchProperty(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, punch, duration,
                         vibrato, elasticity, "PunchRotation");
}
TweenHandle Tween::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchProperty(t, &Transform::localScale, &Transform::SetLocalScale, punch, duration, vibrato,
                         elasticity, "PunchScale");
}

int Tween::Kill(const Object* target, bool complete) {
    return Manager().Kill(target, complete);
}

}  // namespace zv
