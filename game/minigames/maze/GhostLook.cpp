/*
 * Each frame works out from the fright's state alone which one of a ghost's four sprite objects is
 * active.
 */
#include "game/minigames/maze/GhostLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/maze/GhostFrightened.h"

#include <cmath>

namespace game::maze {
namespace {

void Show(const zv::Ref<zv::SpriteRenderer>& renderer, bool shown) {
    if (renderer && renderer->gameObject()->activeSelf() != shown) renderer->gameObject()->SetActive(shown);
}

}  // namespace

void GhostLook::Update() {
    if (!frightened) return;
    const GhostFrightened& f = *frightened;
    const bool scared = f.IsOn() && !f.eaten;
    const float left = f.SecondsLeft();
    // Time left runs in 0.5 s cycles, white in the lower half: 1.6 leaves 0.1 and is white, 1.4
    // leaves 0.4 and is blue.
    const bool flash = scared && left < kFlashSeconds && std::fmod(left, 2.0f * kFlashPeriod) < kFlashPeriod;
    Show(f.body, !f.IsOn());
    Show(f.eyes, f.IsOn() && f.eaten);
    Show(f.blue, scared && !flash);
    Show(f.white, flash);
}

}  // namespace game::maze
