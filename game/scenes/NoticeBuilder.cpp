// The notices of the economy: a card with a picture, a line and a button that closes it, one for
// a purchase the player cannot pay and one for each answer to a promo code.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/menu/NotEnoughFunds.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

using namespace widgets;
using art::Palette;

constexpr zv::Vector2 kNoticeSize{820.0f, 720.0f};

struct NoticeText {
    const char* title;
    const char* note;
    float noteTop = 340.0f;  // lower when a line goes between the picture and the note
};

// A notice whose button ("OffInfoMenu") hides it; returns its card.
zv::Transform* Notice(const MenuContext& c, zv::Transform* canvas, const Name& name, const NoticeText& text,
                      std::shared_ptr<zv::Sprite> picture) {
    const Modal modal = HubPopup(c, canvas, name, kNoticeSize, text.title);
    auto* notice = modal.root->AddComponent<NotEnoughFunds>();
    notice->panel = modal.root;
    zv::Image* icon = Picture(c, modal.card, "NoticeIcon", std::move(picture));
    TopCentre(icon->gameObject(), 136.0f, {220.0f, 180.0f});
    zv::Text* note = Paragraph(c, modal.card, "Note", text.note, 38, Palette::Cream);
    note->SetAlignment(zv::TextAnchor::UpperCenter);
    note->SetBestFit(true, 26, 38);
    TopCentre(note->gameObject(), text.noteTop, {kNoticeSize.x - 100.0f, 150.0f});
    constexpr auto kClose = ZV_NAMED(NotEnoughFunds, OffInfoMenu);
    zv::Button* close = ChunkyButton(c, modal.card, kClose, "Понятно", art::ButtonColor::Blue, 56);
    TopCentre(close->gameObject(), kNoticeSize.y - 180.0f, {420.0f, 140.0f});
    Bind(c, close, notice, kClose);
    return modal.card;
}

}  // namespace

Modal HubPopup(const MenuContext& c, zv::Transform* canvas, const Name& name, zv::Vector2 cardSize,
               const std::string& title) {
    return HubPopup(c, MakeModal(c, canvas, name, cardSize, title));
}

const Modal& HubPopup(const MenuContext& c, const Modal& modal) {
    AddHubPopup(c, modal.root);
    return modal;
}

void AddHubPopup(const MenuContext& c, zv::GameObject* root) {
    // Built later means drawn higher: the newest popup is the topmost.
    c.hub._popups.insert(c.hub._popups.begin(), root);
}

void BuildNotices(const MenuContext& c, zv::Transform* canvas) {
    AllScript& hub = c.hub;
    Notice(
        c, canvas, ZV_FIELD(hub, shopNotice),
        {"Не хватает средств", "Гемы и монеты приносят мини-игры, пропуск, промокоды и ежедневные награды."},
        c.art.GemPile(1));
    Notice(c, canvas, ZV_FIELD(hub, codeNoticeError),
           {"Такого кода нет", "Проверь, нет ли в коде опечатки, и попробуй ещё раз."},
           c.art.IconSprite(art::Icon::Question));
    Notice(c, canvas, ZV_FIELD(hub, codeEntered),
           {"Код уже использован", "Каждый промокод приносит гемы один раз на устройстве."},
           c.art.IconSprite(art::Icon::Lock));
    zv::Transform* paid = Notice(c, canvas, ZV_FIELD(hub, gemsCodeNotice),
                                 {"Промокод принят!", "Гемы уже на твоём счету.", 420.0f}, c.art.GemPile(2));
    zv::Text* amount =
        Label(c, paid, ZV_FIELD(hub, gemsCode), "", 64, zv::TextAnchor::MiddleCenter, Palette::Pink);
    TopCentre(amount->gameObject(), 318.0f, {kNoticeSize.x - 100.0f, 90.0f});
    if (PromocodeCollection* codes = hub._promocodeCollection.Get())
        Notice(c, canvas, ZV_FIELD(*codes, _copyNotice),
               {"Скопировано!", "Код в буфере обмена: поделись им с друзьями."},
               c.art.IconSprite(art::Icon::Check));
}

}  // namespace game::menu
