/*
 * Passes each object that enters the border to its IInteractable, whose methods decide what
 * happens, so the trigger needs no knowledge of cars, coins or road pieces.
 */
#include "game/minigames/runner/BorderTriggerPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/runner/IInteractable.h"
#include "game/minigames/runner/RoadController.h"

namespace Assets::Src::Scripts::Zorb_Run {
namespace {

// The interface is no Component, so it is found by casting each one; the first match wins, null if
// none.
IInteractable* InteractableOf(const zv::GameObject& object) {
    for (const auto& component : object.Components())
        if (auto* interactable = dynamic_cast<IInteractable*>(component.get())) return interactable;
    return nullptr;
}

}  // namespace

void BorderTriggerPoint::OnTriggerEnter2D(zv::Collider2D* other) {
    if (other == nullptr) return;
    IInteractable* interactable = InteractableOf(*other->gameObject());
    if (interactable == nullptr) return;
    if (_borderType == BorderType::Right_side) {
        if (interactable->CheckPossibilityToSpawnRoad() && _roadController) _roadController->SpawnRoad();
    } else {
        interactable->Disable();
    }
}

}  // namespace Assets::Src::Scripts::Zorb_Run
