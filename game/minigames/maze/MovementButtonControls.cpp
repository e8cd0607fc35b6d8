/*
 * Turns an on-screen button's press into a wish for one of four directions, handed to the linked
 * SwipeDetected. The pointer event goes through MoveZorbMan as well, so both ways in send the same
 * wish.
 */
#include "game/minigames/maze/MovementButtonControls.h"

#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/SwipeDetected.h"

namespace Assets::Scripts::ZorbMan {

void MovementButtonControls::MoveZorbMan() {
    // A button without a link does nothing.
    if (!_swipeDetected) return;
    switch (_buttonType) {
        case ButtonSideType::Up:
            _swipeDetected->Wish(game::maze::kUp);
            break;
        case ButtonSideType::Down:
            _swipeDetected->Wish(game::maze::kDown);
            break;
        case ButtonSideType::Left:
            _swipeDetected->Wish(game::maze::kLeft);
            break;
        case ButtonSideType::Right:
            _swipeDetected->Wish(game::maze::kRight);
            break;
    }
}

void MovementButtonControls::OnPointerDown(zv::PointerEventData&) {
    MoveZorbMan();
}

}  // namespace Assets::Scripts::ZorbMan
