/*
 * Reads the stored game when enabled and fits the ring around that game's card by copying the
 * card's layout and widening it, or hides the ring when the index has no card.
 */
#include "game/menu/ChosenGameRing.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "game/menu/AllScript.h"

void ChosenGameRing::OnEnable() {
    Show(zv::Prefs::GetInt(AllScript::kChooseMiniGameKey));
}

void ChosenGameRing::Show(std::int32_t game) {
    if (!ring) return;
    const bool onACard =
        game >= 0 && static_cast<size_t>(game) < cards.size() && cards[static_cast<size_t>(game)];
    ring->gameObject()->SetActive(onACard);
    if (!onACard) return;
    const zv::RectTransform& card = *cards[static_cast<size_t>(game)];
    ring->SetAnchors(card.anchorMin(), card.anchorMax());
    ring->SetPivot(card.pivot());
    // With a top-left pivot, moving 14 left and 14 up while growing by 28 leaves 14 on every side:
    // a 200 by 100 card gets a 228 by 128 ring.
    ring->SetAnchoredPosition(card.anchoredPosition() + zv::Vector2{-margin, margin});
    ring->SetSizeDelta(card.sizeDelta() + zv::Vector2{2 * margin, 2 * margin});
}
