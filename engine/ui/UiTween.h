#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/tween/TweenHandle.h"

namespace zv {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;

// Tween shortcuts for UI elements, on top of Tween::To. The element is the tween's target: the
// tween dies with it and Tween::Kill(element) stops it. Durations in seconds; positions and sizes
// in reference pixels.
class UiTween {
public:
    // An image's or a text's colour (alpha included).
    static TweenHandle Color(Graphic* graphic, zv::Color endValue, float duration);
    // Only the alpha of an image or a text.
    static TweenHandle Fade(Graphic* graphic, float endAlpha, float duration);
    // The alpha of a whole subtree.
    static TweenHandle Fade(CanvasGroup* group, float endAlpha, float duration);
    // A slider's value (raising its onValueChanged as it goes).
    static TweenHandle Value(Slider* slider, float endValue, float duration);
    static TweenHandle AnchorPos(RectTransform* rect, Vector2 endValue, float duration);
    static TweenHandle SizeDelta(RectTransform* rect, Vector2 endValue, float duration);
};

}  // namespace zv
