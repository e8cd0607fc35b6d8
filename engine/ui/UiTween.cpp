/*
 * Each shortcut pairs a component's getter and setter and hands them to the tween engine, which
 * drives the property towards the end value. Five of them go through Of; fading a Graphic has its
 * own path because alpha is only a part of its colour. A null element gives a logged warning and
 * an empty handle, not a tween.
 */
#include "engine/ui/UiTween.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace zv {
namespace {

bool Present(const void* target, const char* operation) {
    if (target == nullptr) Log::Warning("[UiTween::{}] No target; no tween is made", operation);
    return target != nullptr;
}

// Accessors of one property of a component, made into a tween targeting the component.
template <typename T, typename C>
TweenHandle Of(C* target, T (C::*get)() const, void (C::*set)(T), T endValue, float duration,
               const char* operation) {
    // C is deduced from the target and from both accessors, so these must be declared by that very
    // class; an inherited one would not compile.
    if (!Present(target, operation)) return {};
    // The lambdas hold a bare pointer. SetTarget ties the tween to the component's life, which
    // keeps them from being called after it is gone.
    return Tween::To<T>([target, get] { return (target->*get)(); }, [target, set](T v) { (target->*set)(v); },
                        endValue, duration)
        .SetTarget(target);
}

}  // namespace

// Inside UiTween the bare name Color means this method, hence zv::Color for the type.
TweenHandle UiTween::Color(Graphic* graphic, zv::Color endValue, float duration) {
    return Of<zv::Color>(graphic, &Graphic::color, &Graphic::SetColor, endValue, duration, "Color");
}

TweenHandle UiTween::Fade(Graphic* graphic, float endAlpha, float duration) {
    if (!Present(graphic, "Fade")) return {};
    return Tween::Fade([graphic] { return graphic->color(); },
                       [graphic](zv::Color c) { graphic->SetColor(c); }, endAlpha, duration)
        .SetTarget(graphic);
}

TweenHandle UiTween::Fade(CanvasGroup* group, float endAlpha, float duration) {
    return Of<float>(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, endAlpha, duration, "Fade");
}

TweenHandle UiTween::Value(Slider* slider, float endValue, float duration) {
    return Of<float>(slider, &Slider::value, &Slider::SetValue, endValue, duration, "Value");
}

TweenHandle UiTween::AnchorPos(RectTransform* rect, Vector2 endValue, float duration) {
    return Of<Vector2>(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, endValue,
                       duration, "AnchorPos");
}

TweenHandle UiTween::SizeDelta(RectTransform* rect, Vector2 endValue, float duration) {
    // With anchors apart, the end value is a difference from the parent's span and not a final
    // size.
    return Of<Vector2>(rect, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, endValue, duration,
                       "SizeDelta");
}

}  // namespace zv
