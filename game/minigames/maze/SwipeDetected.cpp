/*
 * Turns drags and pressed keys into direction wishes for the player, both through Wish. A drag
 * arms a flag that the first usable movement clears, so one drag gives one wish.
 */
#include "game/minigames/maze/SwipeDetected.h"

#include "engine/ui/PointerEventData.h"
#include "game/minigames/frame/MiniGameControls.h"
#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/ZorbManPlayer.h"

using Assets::Scripts::Games::MiniGameControls;

void SwipeDetected::Wish(zv::Vector2 direction) {
    if (zorbMan) zorbMan->SetNextDirection(direction);
}

void SwipeDetected::OnBeginDrag(zv::PointerEventData& e) {
    _isWaitingForMovement = true;
    Take(e.delta);
}

// Further movement of the drag is ignored once it has given its direction.
void SwipeDetected::OnDrag(zv::PointerEventData& e) {
    if (_isWaitingForMovement) Take(e.delta);
}

void SwipeDetected::Take(zv::Vector2 movement) {
    const zv::Vector2 direction = MiniGameControls::SwipeDirection(movement);
    // Returns with the flag still set, so a drag that begins with a zero delta gets another try at
    // its next event.
    if (game::maze::IsNone(direction)) return;
    _isWaitingForMovement = false;
    Wish(direction);
}

void SwipeDetected::Update() {
    const zv::Vector2 pressed = MiniGameControls::DirectionPressed();
    // Frames without a key pass nothing on, which keeps an earlier swipe's wish from being
    // overwritten.
    if (!game::maze::IsNone(pressed)) Wish(pressed);
}
