#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace zv {
class Camera;
class Transform;
}  // namespace zv

namespace Assets::Src::Scripts::Zorb_Jump {

// What lies behind the jump game's field: clouds that drift down at half the climb, so the
// height is felt, and a sky that darkens from day towards a night blue as the view climbs.
// Units: world units.
class JumpBackdrop final : public zv::Component {
public:
    zv::Ref<zv::Camera> _camera;
    std::vector<zv::Ref<zv::Transform>> _clouds;  // spread over kSpan above the view's bottom

    static constexpr float kParallax = 0.5f;  // how much of the climb the clouds follow
    static constexpr float kSpan = 36.0f;     // the height the clouds repeat over
    static constexpr float kNightHeight = 900.0f;

    void Awake() override;
    void LateUpdate() override;

private:
    std::vector<float> _baseY;  // each cloud's height in the span at the start
};

}  // namespace Assets::Src::Scripts::Zorb_Jump
