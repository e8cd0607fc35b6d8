#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <cstdint>

class SwipeDetected;

namespace Assets::Scripts::ZorbMan {

// An on-screen arrow: its press sends its direction to the player, as a swipe would.
class MovementButtonControls final : public zv::Component, public zv::IPointerDownHandler {
public:
    enum class ButtonSideType : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

    ButtonSideType _buttonType = ButtonSideType::Up;
    zv::Ref<SwipeDetected> _swipeDetected;

    // Bound to the button; the press itself already sends it, so a finger need not lift first.
    void MoveZorbMan();

    void OnPointerDown(zv::PointerEventData& e) override;
};

}  // namespace Assets::Scripts::ZorbMan
