/*
 * Each time the object is enabled, puts its crumbs back in the middle at full opacity and sends
 * them outwards in different directions while they fade.
 */
#include "game/menu/side/CrumbBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

#include <cmath>

void CrumbBurst::OnEnable() {
    for (size_t i = 0; i < pieces.size(); ++i) {
        zv::Image* piece = pieces[i].Get();
        if (piece == nullptr) continue;
        auto* rect = piece->GetComponent<zv::RectTransform>();
        // A burst cut short by the next one leaves tweens running, which would pull against the
        // new ones over position and colour.
        zv::Tween::Kill(rect);
        zv::Tween::Kill(piece);
        // Evenly round the circle, a little upwards, every other crumb flying less far.
        const float angle =
            static_cast<float>(i) * 2.0f * zv::Mathf::PI / static_cast<float>(pieces.size()) + 0.3f;
        // With a distance of 150, even crumbs reach 150 and odd ones 97.5, before the lift of 30
        // that is added to every end point.
        const float reach = distance * (i % 2 == 0 ? 1.0f : 0.65f);
        rect->SetAnchoredPosition({0.0f, 0.0f});
        piece->SetColor(zv::Color::White());
        zv::UiTween::AnchorPos(rect, {std::cos(angle) * reach, std::sin(angle) * reach + 30.0f}, seconds)
            .SetEase(zv::Ease::OutQuad)
            .SetLink(gameObject());
        zv::UiTween::Fade(piece, 0.0f, seconds).SetEase(zv::Ease::InQuad).SetLink(gameObject());
    }
}
