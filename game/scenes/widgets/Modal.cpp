/*
 * Builds a popup as a dim image stretched over its parent, with the card inside it and the heading
 * inside the card, so switching the root's activity shows or hides everything together.
 */
#include "game/scenes/widgets/Modal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/scenes/widgets/Layout.h"
#include "game/scenes/widgets/Widgets.h"

namespace game::widgets {

using art::Palette;

Modal MakeModal(const ScreenContext& c, zv::Transform* parent, const Name& name, zv::Vector2 cardSize,
                const std::string& title) {
    zv::Image* dim = c.ui.CreateImage(parent, name.text(), Palette::Ink.WithAlpha(0.78f));
    zv::UiFactory::Rect(dim->gameObject())->Stretch();
    zv::Image* card = c.ui.CreatePanel(dim->transform(), "Card");
    // Centring uses the reference height, so the parent should span the screen: a 620 high card
    // starts at 650.
    TopCentre(card->gameObject(), (kScreenHeight - cardSize.y) / 2, cardSize);
    if (!title.empty()) {
        zv::Text* heading =
            Label(c, card->transform(), "Heading", title, 60, zv::TextAnchor::MiddleCenter, Palette::Yellow);
        TopCentre(heading->gameObject(), 36.0f, {cardSize.x - 80.0f, 90.0f});
    }
    dim->gameObject()->SetActive(false);
    name.Fill(*dim->gameObject());
    return {dim->gameObject(), card->transform(), cardSize};
}

}  // namespace game::widgets
