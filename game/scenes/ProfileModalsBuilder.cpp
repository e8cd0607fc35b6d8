// The profile's modals: the age question, the three steps of the paid nickname change and the
// notices the skin shop ends a purchase with.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/menu/ProfilePrices.h"
#include "game/scenes/MenuBuilders.h"

#include <fmt/format.h>

namespace game::menu {
namespace {

using namespace widgets;
using art::ButtonColor;
using art::Palette;

// The longest nickname a player can type, in characters.
constexpr int kNicknameLimit = 20;
// The buttons' top is worked out from this height, so a change grows them upwards and keeps their
// distance from the card's foot.
constexpr float kButtonHeight = 150.0f;

// Two buttons side by side along the foot of a modal, each bound to the hub's operation.
void ButtonPair(const MenuContext& c, const Modal& modal, const Name& left, const char* leftLabel,
                void (AllScript::*leftOperation)(), const Name& right, const char* rightLabel,
                void (AllScript::*rightOperation)()) {
    // Two margins and the space between are 50 each. On a card 880 wide each button gets (880 -
    // 150) / 2 = 365, the left one from 50 to 415 and the right one from 465 to 830.
    const float width = (modal.cardSize.x - 3 * 50.0f) / 2;
    const float y = modal.cardSize.y - kButtonHeight - 50.0f;
    zv::Button* a = ChunkyButton(c, modal.card, left, leftLabel, ButtonColor::Green, 52);
    TopLeft(a->gameObject(), 50.0f, y, {width, kButtonHeight});
    // The name and the operation arrive as separate arguments, so the caller has to pass a
    // matching pair.
    Bind(c, a, &c.hub, leftOperation);
    zv::Button* b = ChunkyButton(c, modal.card, right, rightLabel, ButtonColor::Blue, 52);
    TopLeft(b->gameObject(), 100.0f + width, y, {width, kButtonHeight});
    Bind(c, b, &c.hub, rightOperation);
}

// Not among the popups Esc closes: the question waits for its answer.
void AgeQuestion(const MenuContext& c, zv::Transform* canvas) {
    const Modal modal =
        MakeModal(c, canvas, ZV_FIELD(c.hub, AgeRestriction), {880.0f, 760.0f}, "Сколько тебе лет?");
    ModalNote(c, modal, "Note", "Ответь честно: так мы покажем кейсы, которые подходят именно тебе.", 160.0f,
              260.0f);
    constexpr auto kAge = ZV_NAMED(AllScript, Age);
    // The id goes into both the button's name and the bound argument, so Age receives 1 for 16 or
    // older and 2 for younger. Changing an id here changes what the hub is told.
    const struct {
        std::int32_t id;
        const char* label;
        ButtonColor color;
    } kAnswers[] = {{1, "16 или больше", ButtonColor::Green}, {2, "Меньше 16", ButtonColor::Orange}};
    const float width = (modal.cardSize.x - 3 * 50.0f) / 2;
    for (size_t i = 0; i < std::size(kAnswers); ++i) {
        zv::Button* answer = ChunkyButton(c, modal.card, CallName(kAge, kAnswers[i].id), kAnswers[i].label,
                                          kAnswers[i].color, 50);
        // The second answer starts at 50 + 365 + 50 = 465, and both sit at 760 - 150 - 60 = 550,
        // so the note, which ends at 420, stays clear of them.
        TopLeft(answer->gameObject(), 50.0f + static_cast<float>(i) * (width + 50.0f),
                modal.cardSize.y - kButtonHeight - 60.0f, {width, kButtonHeight});
        Bind(c, answer, &c.hub, kAge, kAnswers[i].id);
    }
}

// Builds the offer, the name entry and the refusal as separate popups of one size; moving between
// them is left to the hub operations bound here. The same close operation serves all three, so it
// has to work whichever of them is open.
void NicknameChange(const MenuContext& c, zv::Transform* canvas) {
    AllScript& hub = c.hub;
    constexpr auto kClose = ZV_NAMED(AllScript, CloseChangeNickname);
    constexpr auto kConfirm = ZV_NAMED(AllScript, MenuChangeNickname);
    const zv::Vector2 size{880.0f, 720.0f};

    const Modal offer = HubPopup(c, canvas, ZV_FIELD(hub, menuChangeNickname1), size, "Новый ник");
    // The price is formatted from kNicknameChangePrice here and in the refusal below, so both
    // texts follow a change of price.
    ModalNote(c, offer, "Note",
              fmt::format("Сменить ник стоит {} гемов. Гемы спишутся, только когда ты подтвердишь новое имя.",
                          kNicknameChangePrice.amount),
              160.0f, 300.0f);
    ButtonPair(c, offer, kConfirm, "Сменить", kConfirm.member, kClose, "Отмена", kClose.member);

    const Modal input = HubPopup(c, canvas, ZV_FIELD(hub, menuChangeNickname2), size, "Новый ник");
    ModalNote(c, input, "Note", "Как тебя теперь звать?", 150.0f, 90.0f);
    zv::InputField* field = TextBox(c, input.card, ZV_FIELD(hub, inputEditName), "Новый ник", 52);
    field->SetCharacterLimit(kNicknameLimit);
    TopCentre(field->gameObject(), 270.0f, {size.x - 120.0f, 130.0f});
    // Bound to the hub so that it can check the typed name; the confirming button below is tied to
    // the hub's editNameButton for the same step.
    Bind(field, &hub, &AllScript::CheakedFillEditName);
    constexpr auto kChange = ZV_NAMED(AllScript, ChangeNickname);
    // Joins the operation's name with the hub field editNameButton. The other buttons here pass
    // just the operation, as no hub field is tied to them.
    ButtonPair(c, input, Name(kChange.name, hub.editNameButton), "Готово", kChange.member, kClose, "Отмена",
               kClose.member);

    const Modal poor = HubPopup(c, canvas, ZV_FIELD(hub, menuChangeNickname3), size, "Не хватает гемов");
    ModalNote(c, poor, "Note",
              fmt::format("Для смены ника нужно {} гемов. Их приносят мини-игры и ежедневные награды.",
                          kNicknameChangePrice.amount),
              160.0f, 300.0f);
    zv::Button* close = ChunkyButton(c, poor.card, kClose, "Понятно", ButtonColor::Blue, 56);
    // 720 - 150 - 50 = 520, the same line the button pairs stand on in the other two steps.
    TopCentre(close->gameObject(), size.y - kButtonHeight - 50.0f, {420.0f, kButtonHeight});
    Bind(c, close, &hub, kClose);
}

void SkinNotices(const MenuContext& c, zv::Transform* canvas) {
    AllScript& hub = c.hub;
    // MakeNotice builds the whole notice, and HubPopup then adds its root to the hub's popups.
    // This overload returns a reference to its argument, here a temporary that ends with the
    // statement, so the result must not be kept by reference.
    HubPopup(c, MakeNotice(c, canvas, ZV_FIELD(hub, skinNotice), "Уже твой",
                           "Этот скин уже куплен. Надень его в описании бойца.", "Понятно"));
    HubPopup(c,
             MakeNotice(c, canvas, ZV_FIELD(hub, haventBrawler), "Нет бойца",
                        "Сначала выбей этого бойца из кейса: без него скин не на кого надеть.", "Понятно"));
    HubPopup(c, MakeNotice(c, canvas, ZV_FIELD(hub, shopNoticeSkins), "Не хватает гемов",
                           "Гемы приносят мини-игры, ежедневные награды и кейсы.", "Понятно"));
}

}  // namespace

// Later popups are drawn higher and go to the front of the hub's list, so the skin notices come
// before the nickname steps. The age question is built last, above them both, and stays out of
// that list.
void BuildProfileModals(const MenuContext& c, zv::Transform* canvas) {
    NicknameChange(c, canvas);
    SkinNotices(c, canvas);
    AgeQuestion(c, canvas);
}

}  // namespace game::menu
