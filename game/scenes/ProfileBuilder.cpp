// The profile: the player's avatar and nickname with the way to a new one, the ways into the
// customisation panels, the bread card, the music and age switches and the sign-out.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menu/PanelRoutes.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

using namespace widgets;
using art::ButtonColor;

// Used for the button and for the room the nickname leaves it, so widening the button narrows the
// name.
constexpr float kRenameWidth = 250.0f;

void Identity(const MenuContext& c, const PanelFrame& frame) {
    // The first avatar is the starting picture, so the hub's avatars must be in place before the
    // profile is built.
    zv::Image* avatar = Picture(c, frame.body, ZV_FIELD(c.hub, avatarMenuProfile), c.hub.avatars[0]);
    TopLeft(avatar->gameObject(), 40.0f, 40.0f, {240.0f, 240.0f});
    zv::Text* name = Label(c, frame.body, ZV_FIELD(c.hub, profileName), "", 64, zv::TextAnchor::MiddleLeft);
    name->SetHorizontalOverflow(zv::HorizontalWrapMode::Overflow);  // one line, shrinking to fit
    // In a body 1000 wide the name gets 1000 - 310 - 250 - 60 = 380 and ends at 690, which leaves
    // 20 before the rename button at 710.
    TopLeft(name->gameObject(), 310.0f, 36.0f, {frame.bodySize.x - 310.0f - kRenameWidth - 60.0f, 110.0f});
    constexpr auto kRename = ZV_NAMED(AllScript, OpenChangeNickname);
    zv::Button* rename = ChunkyButton(c, frame.body, kRename, "Сменить ник", ButtonColor::Blue, 30);
    TopLeft(rename->gameObject(), frame.bodySize.x - kRenameWidth - 40.0f, 50.0f, {kRenameWidth, 84.0f});
    Bind(c, rename, &c.hub, kRename);
}

// The ways into the customisation panels, in one row.
void Customisation(const MenuContext& c, const PanelFrame& frame) {
    constexpr struct {
        PanelRoute::Panel panel;
        const char* label;
        ButtonColor color;
    } kButtons[] = {{&AllScript::selectorColor, "Цвет", ButtonColor::Orange},
                    {&AllScript::selectorIcon, "Аватар", ButtonColor::Blue},
                    {&AllScript::backGround, "Фон", ButtonColor::Green},
                    {&AllScript::skins, "Скины", ButtonColor::Purple}};
    constexpr float kGap = 20.0f;
    // Shares the row equally after two margins of 40 and the gaps between buttons. In a body 1000
    // wide that is (1000 - 80 - 60) / 4 = 215, with buttons starting at 40, 275, 510 and 745.
    // Another entry in the table narrows them all.
    const float width = (frame.bodySize.x - 80.0f - kGap * (std::size(kButtons) - 1)) / std::size(kButtons);
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        // The panel's route supplies both the button's name and the operation it calls, so the two
        // can't drift apart. The lookup is dereferenced at once: a panel listed above must have a
        // route.
        const PanelRoute::Operation& open = RouteOf(kButtons[i].panel)->open;
        zv::Button* button = ChunkyButton(c, frame.body, open, kButtons[i].label, kButtons[i].color, 40);
        TopLeft(button->gameObject(), 40.0f + static_cast<float>(i) * (width + kGap), 300.0f,
                {width, 120.0f});
        Bind(c, button, &c.hub, open);
    }
}

// The card the bread clicker lives on; shown whenever the profile opens.
void Bread(const MenuContext& c, const PanelFrame& frame) {
    zv::Image* card = Card(c, frame.body, ZV_FIELD(c.hub, bread));
    const zv::Vector2 size{frame.bodySize.x - 80.0f, 520.0f};
    // Spans 880 to 1400. The clicker is handed the same size so that it lays itself out within
    // this card.
    TopLeft(card->gameObject(), 40.0f, 880.0f, size);
    BuildBreadClicker(c, card->transform(), size);
}

void Settings(const MenuContext& c, const PanelFrame& frame) {
    AllScript& hub = c.hub;
    zv::Toggle* music = Switch(c, frame.body, ZV_FIELD(hub, music), "Музыка", true);
    // The 140 is two side margins of 60 and a gap of 20. In a body 1000 wide each switch gets 430:
    // the first ends at 490 and the second runs from 510 to 940.
    const float width = (frame.bodySize.x - 140.0f) / 2;
    TopLeft(music->gameObject(), 60.0f, 1415.0f, {width, 100.0f});
    Bind(music, &hub, &AllScript::MusicOff);
    zv::Toggle* young = Switch(c, frame.body, ZV_FIELD(hub, age), "Мне нет 16", false);
    TopLeft(young->gameObject(), 80.0f + width, 1415.0f, {width, 100.0f});
    Bind(young, &hub, &AllScript::EditAge);
    constexpr auto kSignout = ZV_NAMED(AllScript, Signout);
    zv::Button* signout = ChunkyButton(c, frame.body, kSignout, "Выйти из аккаунта", ButtonColor::Red, 48);
    TopLeft(signout->gameObject(), 40.0f, 1530.0f, {frame.bodySize.x - 80.0f, 120.0f});
    Bind(c, signout, &hub, kSignout);
}

}  // namespace

// The sections share one body and are placed by fixed offsets: identity down to 280, customisation
// from 300 to 420, bread from 880 to 1400, then the switches and the sign-out down to 1650.
// Nothing flows, so making one taller means moving those beneath it by hand.
void BuildProfile(const MenuContext& c, zv::Transform* canvas) {
    const PanelFrame frame = MenuPanel(c, canvas, &AllScript::profile, "Профиль");
    Identity(c, frame);
    Customisation(c, frame);
    BuildStatistics(c, frame);
    Bread(c, frame);
    Settings(c, frame);
}

}  // namespace game::menu
