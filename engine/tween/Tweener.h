#pragma once

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

#include <functional>

namespace zv {

// A tween of one value from what the getter reads at the start to an end value, written through the
// setter at every step.
template <TweenValue T>
class Tweener final : public TweenCore {
public:
    Tweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, double duration);

    void Release() override;

private:
    void Startup() override;
    void Render(double t) override;

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endValue_;
    T start_{};
    T end_{};
    T change_{};
};

extern template class Tweener<float>;
extern template class Tweener<Vector2>;
extern template class Tweener<Vector3>;
extern template class Tweener<Color>;

}  // namespace zv
