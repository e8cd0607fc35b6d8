/*
 * Derives the clouds' heights and the sky colour from the camera's height each frame. Cloud
 * positions come from the heights recorded in Awake, not from the previous frame, so rounding
 * errors do not build up.
 */
#include "game/minigames/jump/JumpBackdrop.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/art/Palette.h"

#include <algorithm>
#include <cmath>

namespace Assets::Src::Scripts::Zorb_Jump {
namespace {

// Day, afternoon, dusk and night: the sky from the ground up to kNightHeight.
constexpr zv::Color kSkies[] = {game::art::Palette::Sky, zv::Color::Hex(0x4A9BEA), zv::Color::Hex(0x5B5FC8),
                                zv::Color::Hex(0x2B2F72)};

zv::Color SkyAt(float height) {
    constexpr int kStops = static_cast<int>(std::size(kSkies)) - 1;
    const float t = std::clamp(height / JumpBackdrop::kNightHeight, 0.0f, 1.0f) * static_cast<float>(kStops);
    // The cap keeps i + 1 inside the table: at kNightHeight t is 3, so i stays 2 and the blend
    // weight is 1.
    const int i = std::min(static_cast<int>(t), kStops - 1);
    return zv::Color::Lerp(kSkies[i], kSkies[i + 1], t - static_cast<float>(i));
}

}  // namespace

void JumpBackdrop::Awake() {
    // Empty references get an entry too, so both lists share their indices.
    for (const auto& cloud : _clouds) _baseY.push_back(cloud ? cloud->position().y : 0.0f);
}

void JumpBackdrop::LateUpdate() {
    if (!_camera) return;
    const zv::Vector3 view = _camera->transform()->position();
    const float bottom = view.y - _camera->orthographicSize() - 4.0f;
    for (size_t i = 0; i < _clouds.size(); ++i) {
        if (!_clouds[i]) continue;
        const float drifted = _baseY[i] - view.y * (1.0f - kParallax);
        // The second fmod handles negatives: base 10 at view height 100 gives -40, then -4, then
        // 32.
        const float inSpan = std::fmod(std::fmod(drifted, kSpan) + kSpan, kSpan);
        const zv::Vector3 p = _clouds[i]->position();
        _clouds[i]->SetPosition({p.x, bottom + inSpan, p.z});
    }
    _camera->SetBackgroundColor(SkyAt(view.y));
}

}  // namespace Assets::Src::Scripts::Zorb_Jump
