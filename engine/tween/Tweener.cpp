#include "engine/tween/Tweener.h"

namespace zv {

// Ease::OutQuad is the default ease of value tweens, as tweening libraries usually have it.
template <TweenValue T>
Tweener<T>::Tweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, double duration)
    : TweenCore(duration, Ease::OutQuad),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      endValue_(endValue) {}

template <TweenValue T>
void Tweener<T>::Startup() {
    start_ = getter_();
    end_ = relative_ ? start_ + endValue_ : endValue_;
    change_ = end_ - start_;
}

template <TweenValue T>
void Tweener<T>::Render(double t) {
    const LoopPoint point = Locate(t);
    T from = start_;
    T to = end_;
    if (loopType_ == LoopType::Incremental && point.loop > 0) {
        from = start_ + change_ * static_cast<float>(point.loop);
        to = from + change_;
    }
    const float eased = Easing::Evaluate(ease_, static_cast<float>(point.progress));
    // The exact end value at the end, free of rounding in from + change.
    setter_(point.progress >= 1.0 ? to : from + change_ * eased);
}

template <TweenValue T>
void Tweener<T>::Release() {
    TweenCore::Release();
    getter_ = nullptr;
    setter_ = nullptr;
}

template class Tweener<float>;
template class Tweener<Vector2>;
template class Tweener<Vector3>;
template class Tweener<Color>;

}  // namespace zv
