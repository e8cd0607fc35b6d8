/*
 * Places the score texts and currency counters on the HUD layer of a scene that BuildMiniGameFrame
 * has made. Both groups are measured from the pause button's left edge, so they share the row
 * without overlapping.
 */
#include "game/scenes/MiniGameHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/scenes/MiniGameFrameParts.h"
#include "game/scenes/widgets/ScreenKit.h"

namespace game {
namespace {

constexpr float kCounterWidth = 250.0f;
// Must match the slot position in BuildPauseButton.
constexpr float kPauseButtonLeft = widgets::kScreenWidth - widgets::kMargin - frame::kPauseButtonSize;
// The three margins lie left of the labels, between labels and counters, and between counters and
// pause button.
constexpr float kLabelsWidth = kPauseButtonLeft - kCounterWidth - 3 * widgets::kMargin;

}  // namespace

void BuildScoreLabels(const MiniGameScene& scene, const widgets::Name& score, const widgets::Name& best) {
    zv::Text* scoreLabel =
        widgets::Label(scene.screen, scene.hud, score, "СЧЕТ: 0", 72, zv::TextAnchor::MiddleLeft);
    widgets::TopLeft(scoreLabel->gameObject(), widgets::kMargin, widgets::kMargin, {kLabelsWidth, 100.0f});
    // The score label is 100 high, so the best starts right at its lower edge.
    BuildBestLabel(scene, best, widgets::kMargin + 100.0f);
}

void BuildBestLabel(const MiniGameScene& scene, const widgets::Name& best, float y) {
    zv::Text* bestLabel = widgets::Label(scene.screen, scene.hud, best, "Рекорд: 0", 44,
                                         zv::TextAnchor::MiddleLeft, art::Palette::Yellow);
    widgets::TopLeft(bestLabel->gameObject(), widgets::kMargin, y, {kLabelsWidth, 64.0f});
}

void BuildCurrencyCounters(const MiniGameScene& scene, const widgets::Name& gems,
                           const widgets::Name& coins) {
    const float x = kPauseButtonLeft - widgets::kMargin - kCounterWidth;
    widgets::CounterPill(scene.screen, scene.hud, gems, scene.screen.art.Gem(), x, widgets::kMargin,
                         kCounterWidth);
    // The second counter starts 92 below the first, in the same column.
    widgets::CounterPill(scene.screen, scene.hud, coins, scene.screen.art.Coin(), x, widgets::kMargin + 92.0f,
                         kCounterWidth);
}

}  // namespace game
