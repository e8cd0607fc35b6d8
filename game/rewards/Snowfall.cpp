/*
 * Keeps a set of flakes falling for as long as the layer is enabled. Enabling places each flake
 * part of the way down and runs a shortened first fall; when that completes, an endless
 * full-height loop takes over. Disabling kills whichever of the two is running, so enabling again
 * starts afresh.
 */
#include "game/rewards/Snowfall.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTween.h"

namespace Assets::Src::Scripts::UIScripts::NewYear {
namespace {

// From just above the top to just below the bottom, again and again.
void FallForEver(zv::RectTransform* flake, float bottom, float seconds) {
    flake->SetAnchoredPosition({flake->anchoredPosition().x, flake->sizeDelta().y});
    zv::UiTween::AnchorPos(flake, {flake->anchoredPosition().x, bottom}, seconds)
        .SetEase(zv::Ease::Linear)
        .SetLoops(-1, zv::LoopType::Restart);
}

}  // namespace

void Snowfall::OnEnable() {
    const auto* layer = gameObject()->GetComponent<zv::RectTransform>();
    if (layer == nullptr) return;
    const float height = layer->rect().height;
    const size_t count = _flakes.size();
    for (size_t i = 0; i < count; ++i) {
        zv::RectTransform* flake = _flakes[i].Get();
        if (flake == nullptr) continue;
        // Spread over the speeds, and over the screen to begin with, so the fall looks even.
        const float share = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        // Three flakes take 8, 11 and 14 seconds.
        const float seconds = kFastestSeconds + (kSlowestSeconds - kFastestSeconds) * share;
        const float bottom = -height - flake->sizeDelta().y;
        // Stepping by 7 scatters neighbours: of 10 flakes, number 3 gets 21 % 10 = 1, a tenth of
        // the way down. With bottom at -2000 it starts at -200 and its first fall takes 90% of its
        // time.
        const float start = bottom * static_cast<float>((i * 7) % count) / static_cast<float>(count);
        flake->SetAnchoredPosition({flake->anchoredPosition().x, start});
        zv::UiTween::AnchorPos(flake, {flake->anchoredPosition().x, bottom},
                               seconds * (1.0f - start / bottom))
            .SetEase(zv::Ease::Linear)
            .OnComplete([flake = zv::Ref<zv::RectTransform>(flake), bottom, seconds] {
                // The captured reference is tested because the flake may be gone by the time its
                // first fall ends.
                if (flake) FallForEver(flake.Get(), bottom, seconds);
            });
    }
}

void Snowfall::OnDisable() {
    for (const zv::Ref<zv::RectTransform>& flake : _flakes)
        if (flake) zv::Tween::Kill(flake.Get());
}

}  // namespace Assets::Src::Scripts::UIScripts::NewYear
