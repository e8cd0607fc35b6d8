#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValue.h"

#include <functional>
#include <type_traits>

namespace zv {

class Object;
class Transform;

// Makes tweens. A tween starts playing in the next tween pass (this frame's, when made before the
// tweens run) and reads its start value from the target when it starts, after its delay. Durations
// are seconds; a duration of 0 jumps to the end at the first step. The default ease is OutQuad, time
// is scaled (see TweenHandle::SetUnscaledTime), and a finished or killed tween is gone.
class Tween {
public:
    // The generic tween every other is built on: from getter() at the start to endValue. Call
    // SetTarget or SetLink when the accessors touch an object, so the tween dies with it.
    template <TweenValue T>
    static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);
    // A tween of a bare value from `from` to `to`, handed to onValue at every step.
    template <TweenValue T>
    static TweenHandle Value(T from, T to, float duration,
                             std::type_identity_t<std::function<void(T)>> onValue);
    // The alpha of a colour, the other channels as they are at each step.
    static TweenHandle Fade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                            float duration);
    // See PunchTweener: swings out by `punch` and settles back on the start value. vibrato is
    // swings per second, elasticity (0..1) how far a swing back goes past the start.
    static TweenHandle Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    // Transform shortcuts; the transform is the target. Positions in world units, rotations as Euler
    // angles in degrees (interpolated per axis, so 0 to 270 turns 270 degrees).
    static TweenHandle Move(Transform* transform, Vector3 endValue, float duration);
    static TweenHandle MoveX(Transform* transform, float endValue, float duration);
    static TweenHandle MoveY(Transform* transform, float endValue, float duration);
    static TweenHandle LocalMove(Transform* transform, Vector3 endValue, float duration);
    static TweenHandle LocalMoveX(Transform* transform, float endValue, float duration);
    static TweenHandle LocalMoveY(Transform* transform, float endValue, float duration);
    static TweenHandle Rotate(Transform* transform, Vector3 endValue, float duration);
    static TweenHandle LocalRotate(Transform* transform, Vector3 endValue, float duration);
    static TweenHandle Scale(Transform* transform, Vector3 endValue, float duration);
    static TweenHandle Scale(Transform* transform, float endValue, float duration);
    static TweenHandle ScaleX(Transform* transform, float endValue, float duration);
    static TweenHandle ScaleY(Transform* transform, float endValue, float duration);
    static TweenHandle PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);

    // Kills every running tween and sequence whose target is `target` (completing them first with
    // complete); returns how many. Tweens inside sequences go with their sequence.
    static int Kill(const Object* target, bool complete = false);
};

}  // namespace zv
