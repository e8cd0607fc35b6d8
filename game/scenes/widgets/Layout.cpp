/*
 * Turns a drawing's downward y into an offset from the parent's top edge by negating it, anchored
 * left or centre.
 */
#include "game/scenes/widgets/Layout.h"

#include "engine/ui/UiFactory.h"

namespace game::widgets {

zv::RectTransform* TopLeft(zv::GameObject* object, float x, float y, zv::Vector2 size) {
    return zv::UiFactory::Place(object, {0.0f, 1.0f}, {x, -y}, size);
}

zv::RectTransform* TopCentre(zv::GameObject* object, float y, zv::Vector2 size) {
    return zv::UiFactory::Place(object, {0.5f, 1.0f}, {0.0f, -y}, size);
}

}  // namespace game::widgets
