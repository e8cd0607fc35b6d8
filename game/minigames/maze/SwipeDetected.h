#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

class ZorbManPlayer;

// The swipe area over the board: a drag's direction (from its first movement that is not zero)
// becomes the player's wish; the arrow keys and WASD do the same on a desktop.
class SwipeDetected final : public zv::Component, public zv::IBeginDragHandler, public zv::IDragHandler {
public:
    zv::Ref<ZorbManPlayer> zorbMan;

    void Wish(zv::Vector2 direction);

    void OnBeginDrag(zv::PointerEventData& e) override;
    void OnDrag(zv::PointerEventData& e) override;
    void Update() override;

private:
    void Take(zv::Vector2 movement);

    bool _isWaitingForMovement = false;  // the drag has begun and not moved yet
};
