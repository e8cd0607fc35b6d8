/*
 * Fills a popup's card with a centred note and, for a notice, a closing button under it. The
 * notice carries its own closer component on the popup's root, so it needs no outside controller:
 * the button calls the closer, whose panel is that same root.
 */
#include "game/scenes/widgets/Notice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/menu/NotEnoughFunds.h"
#include "game/scenes/widgets/Bind.h"
#include "game/scenes/widgets/Layout.h"
#include "game/scenes/widgets/Widgets.h"

namespace game::widgets {
namespace {

using art::Palette;

constexpr float kTitleBottom = 140.0f;  // a popup's contents start below its title
constexpr float kButtonHeight = 140.0f;
constexpr float kButtonBottom = 50.0f;
constexpr zv::Vector2 kNoticeSize{820.0f, 620.0f};

}  // namespace

zv::Text* ModalNote(const ScreenContext& c, const Modal& modal, const Name& name, const std::string& text,
                    float top, float height) {
    zv::Text* note = Paragraph(c, modal.card, name, text, 40, Palette::Cream);
    note->SetAlignment(zv::TextAnchor::MiddleCenter);
    // Long text shrinks from 40 down to 26 at the least.
    note->SetBestFit(true, 26, 40);
    TopCentre(note->gameObject(), top, {modal.cardSize.x - 100.0f, height});
    return note;
}

Modal MakeNotice(const ScreenContext& c, zv::Transform* parent, const Name& name, const std::string& title,
                 const std::string& note, const std::string& button) {
    const Modal notice = MakeModal(c, parent, name, kNoticeSize, title);
    // The note gets what the title and button leave, less a gap of 30: 620 - 140 - 140 - 50 - 30 =
    // 260, so it ends at 400 and the button starts at 430.
    ModalNote(c, notice, "Note", note, kTitleBottom,
              kNoticeSize.y - kTitleBottom - kButtonHeight - kButtonBottom - 30.0f);
    auto* closer = notice.root->AddComponent<NotEnoughFunds>();
    closer->panel = notice.root;
    // One constant both names the button and supplies the operation bound to it, keeping the two
    // in step.
    constexpr auto kClose = ZV_NAMED(NotEnoughFunds, OffInfoMenu);
    zv::Button* close = ChunkyButton(c, notice.card, kClose, button, art::ButtonColor::Blue, 56);
    TopCentre(close->gameObject(), kNoticeSize.y - kButtonHeight - kButtonBottom, {420.0f, kButtonHeight});
    Bind(c, close, closer, kClose);
    return notice;
}

}  // namespace game::widgets
