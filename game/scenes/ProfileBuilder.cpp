// The profile: the player's avatar and nickname with the way to a new one, the ways into the
// customisation panels, the bread card, the music and age switches and the sign-out.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/art/Palette.h"
#include "game/menu/PanelRoutes.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

using namespace widgets;
using art::ButtonColor;
using art::Palette;

void Identity(const MenuContext& c, const PanelFrame& frame) {
    zv::Image* avatar = Picture(c, frame.body, ZV_FIELD(c.hub, avatarMenuProfile), c.hub.avatars[0]);
    TopLeft(avatar->gameObject(), 40.0f, 40.0f, {240.0f, 240.0f});
    zv::Text* name = Label(c, frame.body, ZV_FIELD(c.hub, profileName), "", 64, zv::TextAnchor::MiddleLeft);
    name->SetHorizontalOverflow(zv::HorizontalWrapMode::Overflow);  // one line, shrinking to fit
    TopLeft(name->gameObject(), 310.0f, 50.0f, {frame.bodySize.x - 350.0f, 110.0f});
    constexpr auto kRename = ZV_NAMED(AllScript, OpenChangeNickname);
    zv::Button* rename = ChunkyButton(c, frame.body, kRename, "Сменить ник", ButtonColor::Blue, 40);
    TopLeft(rename->gameObject(), 310.0f, 175.0f, {340.0f, 100.0f});
    Bind(c, rename, &c.hub, kRename);
}

// The ways into the customisation panels, two by two.
void Customisation(const MenuContext& c, const PanelFrame& frame) {
    constexpr struct {
        PanelRoute::Panel panel;
        const char* label;
        ButtonColor color;
    } kButtons[] = {{&AllScript::selectorColor, "Цвет ника", ButtonColor::Orange},
                    {&AllScript::selectorIcon, "Аватар", ButtonColor::Blue},
                    {&AllScript::backGround, "Фон", ButtonColor::Green},
                    {&AllScript::skins, "Скины", ButtonColor::Purple}};
    constexpr float kGap = 30.0f, kHeight = 130.0f;
    const float width = (frame.bodySize.x - 80.0f - kGap) / 2;
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const PanelRoute::Operation& open = RouteOf(kButtons[i].panel)->open;
        zv::Button* button = ChunkyButton(c, frame.body, open, kButtons[i].label, kButtons[i].color, 48);
        TopLeft(button->gameObject(), 40.0f + static_cast<float>(i % 2) * (width + kGap),
                320.0f + static_cast<float>(i / 2) * (kHeight + 24.0f), {width, kHeight});
        Bind(c, button, &c.hub, open);
    }
}

// The card the bread clicker lives on; shown whenever the profile opens.
void Bread(const MenuContext& c, const PanelFrame& frame) {
    zv::Image* card = Box(c, frame.body, ZV_FIELD(c.hub, bread), Palette::Ink.WithAlpha(0.4f), 36.0f);
    card->SetBorder(3.0f, zv::Color(1.0f, 1.0f, 1.0f, 0.2f));
    const zv::Vector2 size{frame.bodySize.x - 80.0f, 520.0f};
    TopLeft(card->gameObject(), 40.0f, 640.0f, size);
    BuildBreadClicker(c, card->transform(), size);
}

void Settings(const MenuContext& c, const PanelFrame& frame) {
    AllScript& hub = c.hub;
    zv::Toggle* music = Switch(c, frame.body, ZV_FIELD(hub, music), "Музыка", true);
    TopLeft(music->gameObject(), 60.0f, 1180.0f, {frame.bodySize.x - 120.0f, 100.0f});
    Bind(music, &hub, &AllScript::MusicOff);
    zv::Toggle* young = Switch(c, frame.body, ZV_FIELD(hub, age), "Мне меньше 16 лет", false);
    TopLeft(young->gameObject(), 60.0f, 1290.0f, {frame.bodySize.x - 120.0f, 100.0f});
    Bind(young, &hub, &AllScript::EditAge);
    constexpr auto kSignout = ZV_NAMED(AllScript, Signout);
    zv::Button* signout = ChunkyButton(c, frame.body, kSignout, "Выйти из аккаунта", ButtonColor::Red, 48);
    TopLeft(signout->gameObject(), 40.0f, 1430.0f, {frame.bodySize.x - 80.0f, 140.0f});
    Bind(c, signout, &hub, kSignout);
}

}  // namespace

void BuildProfile(const MenuContext& c, zv::Transform* canvas) {
    const PanelFrame frame = MenuPanel(c, canvas, &AllScript::profile, "Профиль");
    Identity(c, frame);
    Customisation(c, frame);
    Bread(c, frame);
    Settings(c, frame);
}

}  // namespace game::menu
