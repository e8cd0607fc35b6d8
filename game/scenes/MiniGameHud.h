#pragma once

#include "game/scenes/MiniGameScene.h"
#include "game/scenes/widgets/Name.h"

// The parts of a score overlay that the games share, built into scene.hud on the pause button's
// row (reference pixels, the top 220 of the screen).
namespace game {

// The score at the top left ("СЧЕТ: 0") with the best under it ("Рекорд: 0").
void BuildScoreLabels(const MiniGameScene& scene, const widgets::Name& score, const widgets::Name& best);
// The best alone ("Рекорд: 0") at the top left, `y` reference pixels from the screen's top.
void BuildBestLabel(const MiniGameScene& scene, const widgets::Name& best, float y);
// The pending gems and coins, two counters left of the pause button.
void BuildCurrencyCounters(const MiniGameScene& scene, const widgets::Name& gems, const widgets::Name& coins);

}  // namespace game
