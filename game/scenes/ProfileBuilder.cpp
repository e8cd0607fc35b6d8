// The profile: the player's avatar and nickname, the ways into the customisation panels, the bread
// card, the music switch and the sign-out; and the customisation panels' frames.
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
    TopLeft(name->gameObject(), 310.0f, 36.0f, {frame.bodySize.x - 350.0f, 110.0f});
}

void Customisation(const MenuContext& c, const PanelFrame& frame) {
    constexpr struct {
        PanelRoute::Panel panel;
        const char* label;
        ButtonColor color;
    } kButtons[] = {{&AllScript::selectorColor, "Цвет ника", ButtonColor::Orange},
                    {&AllScript::selectorIcon, "Аватар", ButtonColor::Blue},
                    {&AllScript::backGround, "Фон", ButtonColor::Green}};
    constexpr float kWidth = 290.0f, kGap = 25.0f;
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const PanelRoute::Operation& open = RouteOf(kButtons[i].panel)->open;
        zv::Button* button = ChunkyButton(c, frame.body, open, kButtons[i].label, kButtons[i].color, 40);
        TopLeft(button->gameObject(), 40.0f + static_cast<float>(i) * (kWidth + kGap), 330.0f,
                {kWidth, 150.0f});
        Bind(c, button, &c.hub, open);
    }
}

// The card the bread clicker lives on; shown whenever the profile opens.
void Bread(const MenuContext& c, const PanelFrame& frame) {
    zv::Image* card = Box(c, frame.body, ZV_FIELD(c.hub, bread), Palette::Ink.WithAlpha(0.4f), 36.0f);
    card->SetBorder(3.0f, zv::Color(1.0f, 1.0f, 1.0f, 0.2f));
    TopLeft(card->gameObject(), 40.0f, 970.0f, {frame.bodySize.x - 80.0f, 260.0f});
    zv::Text* title = Label(c, card->transform(), "BreadTitle", "Хлеб", 50);
    TopCentre(title->gameObject(), 24.0f, {600.0f, 80.0f});
}

void Settings(const MenuContext& c, const PanelFrame& frame) {
    AllScript& hub = c.hub;
    zv::Toggle* music = Switch(c, frame.body, ZV_FIELD(hub, music), "Музыка", true);
    TopLeft(music->gameObject(), 60.0f, 1260.0f, {frame.bodySize.x - 120.0f, 110.0f});
    Bind(music, &hub, &AllScript::MusicOff);
    constexpr auto kSignout = ZV_NAMED(AllScript, Signout);
    zv::Button* signout = ChunkyButton(c, frame.body, kSignout, "Выйти из аккаунта", ButtonColor::Red, 48);
    TopLeft(signout->gameObject(), 40.0f, 1400.0f, {frame.bodySize.x - 80.0f, 150.0f});
    Bind(c, signout, &hub, kSignout);
}

}  // namespace

void BuildProfile(const MenuContext& c, zv::Transform* canvas) {
    const PanelFrame frame = MenuPanel(c, canvas, &AllScript::profile, "Профиль");
    Identity(c, frame);
    Customisation(c, frame);
    BuildStatistics(c, frame);
    Bread(c, frame);
    Settings(c, frame);
    MenuPanel(c, canvas, &AllScript::selectorColor, "Цвет ника");
    MenuPanel(c, canvas, &AllScript::selectorIcon, "Аватар");
    MenuPanel(c, canvas, &AllScript::backGround, "Фон");
}

}  // namespace game::menu
