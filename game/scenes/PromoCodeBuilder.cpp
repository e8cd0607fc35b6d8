// The code panel over the shop: the field and its button, and the code every player may share,
// with the button that copies it.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/menu/PromoCodeList.h"
#include "game/menu/PromocodeCollection.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

using namespace widgets;
using art::ButtonColor;
using art::Palette;

// Both halves of the panel are placed on this card by fixed offsets: the entry ends at 560, the
// divider stands at 610 and the copy button ends at 1000, 60 above the foot.
constexpr zv::Vector2 kCard{880.0f, 1060.0f};

void Entry(const MenuContext& c, zv::Transform* card) {
    AllScript& hub = c.hub;
    zv::Text* intro =
        Paragraph(c, card, "CodeIntro", "Каждый промокод приносит гемы один раз.", 38, Palette::Cream);
    intro->SetAlignment(zv::TextAnchor::UpperCenter);
    TopCentre(intro->gameObject(), 150.0f, {kCard.x - 100.0f, 100.0f});
    zv::InputField* field = TextBox(c, card, ZV_FIELD(hub, inputCode), "Введите код", 52);
    // A code longer than 32 characters could not be typed in full, so the codes in the list have
    // to fit this limit.
    field->SetCharacterLimit(32);
    TopCentre(field->gameObject(), 260.0f, {kCard.x - 120.0f, 130.0f});
    Bind(field, &hub, &AllScript::CheakedFillCode);
    constexpr auto kCheck = ZV_NAMED(AllScript, CheakedCode);
    zv::Button* check = ChunkyButton(c, card, kCheck, "Активировать", ButtonColor::Green, 56);
    TopCentre(check->gameObject(), 420.0f, {560.0f, 140.0f});
    Bind(c, check, &hub, kCheck);
    // The hub keeps the button because its use depends on what is typed. It starts disabled to
    // match the empty field, whose changes go to CheakedFillCode.
    hub.codeButton = check;
    check->SetInteractable(false);
}

// Needs the component with its code list already filled, since the copy button's state is decided
// here.
void SharedCode(const MenuContext& c, zv::Transform* card, PromocodeCollection& codes) {
    zv::Image* line = Box(c, card, "CodeDivider", zv::Color(1.0f, 1.0f, 1.0f, 0.15f), 3.0f);
    TopCentre(line->gameObject(), 610.0f, {kCard.x - 120.0f, 6.0f});
    zv::Text* caption = Label(c, card, "SharedCodeCaption", "Код для всех игроков", 42,
                              zv::TextAnchor::MiddleCenter, Palette::Cream);
    TopCentre(caption->gameObject(), 640.0f, {kCard.x - 100.0f, 70.0f});
    zv::Image* pill = Box(c, card, "SharedCodePill", Palette::Ink.WithAlpha(0.7f), 40.0f);
    pill->SetBorder(3.0f, Palette::Yellow.WithAlpha(0.6f));
    TopCentre(pill->gameObject(), 720.0f, {620.0f, 110.0f});
    zv::Text* shown = Label(c, pill->transform(), ZV_FIELD(codes, _promocodeText), "", 60,
                            zv::TextAnchor::MiddleCenter, Palette::Yellow);
    // Insets of 20 at the sides and 8 above and below leave the code 580 by 94 inside the pill.
    zv::UiFactory::Rect(shown->gameObject())->Stretch(20.0f, 8.0f, 20.0f, 8.0f);
    constexpr auto kCopy = ZV_NAMED(PromocodeCollection, CopyPromoCode);
    zv::Button* copy = ChunkyButton(c, card, kCopy, "Копировать", ButtonColor::Blue, 52);
    TopCentre(copy->gameObject(), 870.0f, {460.0f, 130.0f});
    Bind(c, copy, &codes, kCopy);
    // Checked once, while building: codes added to the list afterwards would not enable the button
    // by themselves.
    copy->SetInteractable(!codes._promocode.empty());
}

}  // namespace

// Has to run before BuildNotices, which reads the hub's _promocodeCollection and leaves out the
// copy notice while it is null.
void BuildCodeMenu(const MenuContext& c, zv::Transform* canvas) {
    AllScript& hub = c.hub;
    const Modal modal = HubPopup(c, canvas, ZV_FIELD(hub, codeMenu), kCard, "Промокод");
    auto* codes = modal.root->AddComponent<PromocodeCollection>();
    // Filled before SharedCode runs, which reads the list to decide whether copying is possible.
    codes->_promocode = PromoCodeList::Get().codes;
    // An empty list is logged but doesn't stop the build: the panel still opens and closes, with
    // its copy button disabled.
    if (codes->_promocode.empty()) zv::Log::Error("[BuildCodeMenu] No promo code list: no code can pay");
    hub._promocodeCollection = codes;
    constexpr auto kClose = ZV_NAMED(AllScript, ClosedCodeMenu);
    zv::Button* close = IconButton(c, modal.card, kClose, art::Icon::Close, ButtonColor::Red, "", 110.0f);
    // Starts at 880 - 140 = 740 and ends at 850, 30 from the card's right edge.
    TopLeft(close->gameObject(), kCard.x - 140.0f, 26.0f, {110.0f, 110.0f});
    Bind(c, close, &hub, kClose);
    Entry(c, modal.card);
    SharedCode(c, modal.card, *codes);
}

}  // namespace game::menu
