#include "game/scenes/widgets/Modal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/menu/NotEnoughFunds.h"
#include "game/scenes/widgets/Bind.h"
#include "game/scenes/widgets/Layout.h"
#include "game/scenes/widgets/Widgets.h"

namespace game::widgets {
namespace {

using art::Palette;

constexpr float kHeadingTop = 36.0f;
constexpr float kHeadingHeight = 96.0f;
constexpr float kButtonHeight = 140.0f;
constexpr float kButtonBottom = 50.0f;

}  // namespace

ModalFrame MakeModal(const ScreenContext& c, zv::Transform* parent, const Name& name, zv::Vector2 size,
                     const std::string& heading) {
    zv::Image* dim = c.ui.CreateImage(parent, name.text(), Palette::Ink.WithAlpha(0.78f));
    zv::UiFactory::Rect(dim->gameObject())->Stretch();
    zv::Image* card = c.ui.CreatePanel(dim->transform(), "Card");
    TopCentre(card->gameObject(), (kScreenHeight - size.y) / 2, size);
    zv::Text* title =
        Label(c, card->transform(), "Heading", heading, 60, zv::TextAnchor::MiddleCenter, Palette::Yellow);
    TopCentre(title->gameObject(), kHeadingTop, {size.x - 80.0f, kHeadingHeight});
    dim->gameObject()->SetActive(false);
    name.Fill(*dim->gameObject());
    return {dim->gameObject(), card->transform(), size};
}

zv::Text* ModalNote(const ScreenContext& c, const ModalFrame& modal, const Name& name,
                    const std::string& text, float top, float height) {
    zv::Text* note = Paragraph(c, modal.card, name, text, 40, Palette::Cream);
    note->SetAlignment(zv::TextAnchor::MiddleCenter);
    note->SetBestFit(true, 26, 40);
    TopCentre(note->gameObject(), top, {modal.size.x - 100.0f, height});
    return note;
}

ModalFrame MakeNotice(const ScreenContext& c, zv::Transform* parent, const Name& name,
                      const std::string& heading, const std::string& note, const std::string& button) {
    const float height = 640.0f;
    const ModalFrame notice = MakeModal(c, parent, name, {820.0f, height}, heading);
    const float noteTop = kHeadingTop + kHeadingHeight + 20.0f;
    ModalNote(c, notice, "Note", note, noteTop, height - noteTop - kButtonHeight - kButtonBottom - 30.0f);
    auto* closer = notice.root->AddComponent<NotEnoughFunds>();
    closer->panel = notice.root;
    constexpr auto kClose = ZV_NAMED(NotEnoughFunds, OffInfoMenu);
    zv::Button* close = ChunkyButton(c, notice.card, kClose, button, art::ButtonColor::Blue, 56);
    TopCentre(close->gameObject(), height - kButtonHeight - kButtonBottom, {420.0f, kButtonHeight});
    Bind(c, close, closer, kClose);
    return notice;
}

}  // namespace game::widgets
