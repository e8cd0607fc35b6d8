/*
 * Turns the pointer's position into the roulette's current value. Each LateUpdate tests the tip
 * against the sectors and passes a newly entered one to Roulette::SetIndex. PointerStopTimer
 * starts a routine that, once its delay is over, freezes the value, disables the swing and toggles
 * the menu's buttons.
 */
#include "game/minigames/frame/RoulettePointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/frame/Roulette.h"
#include "game/minigames/frame/RouletteIndex.h"
#include "game/minigames/frame/RouletteSwing.h"

namespace Assets::Scripts::Games::Roulette {

void RoulettePointer::Awake() {
    _animator = GetComponent<RouletteSwing>();
}

void RoulettePointer::OnEnable() {
    FollowSectors();
}

void RoulettePointer::Start() {
    Invoke([this] { ToggleButtons(); }, kButtonsDelaySeconds);
}

void RoulettePointer::LateUpdate() {
    FollowSectors();
}

void RoulettePointer::PointerStopTimer(float time) {
    if (_isStopping || _isPointerStopped) return;
    _isStopping = true;
    StartRoutine(StopAfter(time));
}

zv::Routine RoulettePointer::StopAfter(float time) {
    co_await zv::WaitForSeconds{time};
    // From here on FollowSectors returns at once, so the value shown no longer changes.
    _isPointerStopped = true;
    if (_animator && _animator->enabled()) _animator->SetEnabled(false);
    ToggleButtons();
}

void RoulettePointer::ToggleButtons() {
    if (_deathMenuController) _deathMenuController->ToggleButtons();
}

RouletteIndex* RoulettePointer::SectorUnderPointer() {
    if (!_roulette) return nullptr;
    // The list is gathered on first use and then kept; whether a sector is active is checked again
    // on each call, so sectors may be switched on and off later.
    if (_sectors.empty()) {
        for (RouletteIndex* sector : _roulette->gameObject()->GetComponentsInChildren<RouletteIndex>(true))
            _sectors.emplace_back(sector);
    }
    const float tip = transform()->position().x;
    for (const zv::Ref<RouletteIndex>& sector : _sectors) {
        if (!sector || !sector->gameObject()->activeInHierarchy()) continue;
        auto* rect = sector->GetComponent<zv::RectTransform>();
        if (rect == nullptr) continue;
        const zv::Rect area = rect->WorldRect();
        // The right edge is excluded so that neighbours never both match: with sectors from 0 to
        // 100 and 100 to 200, a tip at 100 is in the second.
        if (tip >= area.xMin() && tip < area.xMax()) return sector.Get();
    }
    return nullptr;
}

void RoulettePointer::FollowSectors() {
    if (_isPointerStopped) return;
    RouletteIndex* sector = SectorUnderPointer();
    // Between sectors the last value stands, and the labels are not rewritten while the tip stays
    // in one sector.
    if (sector == nullptr || sector == _currentSector.Get()) return;
    _currentSector = sector;
    if (_roulette) _roulette->SetIndex(sector->GetIndex());
}

}  // namespace Assets::Scripts::Games::Roulette
