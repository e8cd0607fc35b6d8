// The profile: the player's avatar and nickname, the ways into the customisation panels, the bread
// card, the music switch and the sign-out; and the customisation panels' frames.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/art/Palette.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

using art::ButtonColor;
using art::Palette;

void Identity(const MenuContext& c, const PanelFrame& frame) {
    zv::Image* avatar = Picture(c, frame.body, "avatarMenuProfile", c.hub.avatars[0]);
    TopLeft(avatar->gameObject(), 40.0f, 40.0f, {240.0f, 240.0f});
    c.hub.avatarMenuProfile = avatar;
    zv::Text* name = Label(c, frame.body, "profileName", "", 64, zv::TextAnchor::MiddleLeft);
    TopLeft(name->gameObject(), 310.0f, 100.0f, {frame.bodySize.x - 350.0f, 120.0f});
    c.hub.profileName = name;
}

void Customisation(const MenuContext& c, const PanelFrame& frame) {
    constexpr struct {
        const char* operation;
        void (AllScript::*open)();
        const char* label;
        ButtonColor color;
    } kButtons[] = {{"OpenSelectorColor", &AllScript::OpenSelectorColor, "Цвет ника", ButtonColor::Orange},
                    {"OpenSelectorIcon", &AllScript::OpenSelectorIcon, "Аватар", ButtonColor::Blue},
                    {"OpenBackGround", &AllScript::OpenBackGround, "Фон", ButtonColor::Green}};
    constexpr float kWidth = 290.0f, kGap = 25.0f;
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        zv::Button* button =
            ChunkyButton(c, frame.body, kButtons[i].operation, kButtons[i].label, kButtons[i].color, 40);
        TopLeft(button->gameObject(), 40.0f + static_cast<float>(i) * (kWidth + kGap), 330.0f,
                {kWidth, 150.0f});
        Bind(c, button, kButtons[i].open);
    }
}

// The card the bread clicker lives on; shown whenever the profile opens.
void Bread(const MenuContext& c, const PanelFrame& frame) {
    zv::Image* card = Box(c, frame.body, "bread", Palette::Ink.WithAlpha(0.4f), 36.0f);
    card->SetBorder(3.0f, zv::Color(1.0f, 1.0f, 1.0f, 0.2f));
    TopLeft(card->gameObject(), 40.0f, 540.0f, {frame.bodySize.x - 80.0f, 600.0f});
    zv::Text* title = Label(c, card->transform(), "BreadTitle", "Хлеб", 50);
    TopCentre(title->gameObject(), 24.0f, {600.0f, 80.0f});
    c.hub.bread = card->gameObject();
}

void Settings(const MenuContext& c, const PanelFrame& frame) {
    AllScript& hub = c.hub;
    zv::Toggle* music = c.ui.CreateToggle(frame.body, "music", "Музыка", true);
    TopLeft(music->gameObject(), 60.0f, 1190.0f, {frame.bodySize.x - 120.0f, 110.0f});
    music->GetComponentInChildren<zv::Text>(true)->SetBold(true);
    music->onValueChanged.Add([&hub](bool) { hub.MusicOff(); });
    hub.music = music;
    zv::Button* signout = ChunkyButton(c, frame.body, "Signout", "Выйти из аккаунта", ButtonColor::Red, 48);
    TopLeft(signout->gameObject(), 40.0f, 1350.0f, {frame.bodySize.x - 80.0f, 150.0f});
    Bind(c, signout, &AllScript::Signout);
}

}  // namespace

void BuildProfile(const MenuContext& c, zv::Transform* canvas) {
    AllScript& hub = c.hub;
    const PanelFrame frame =
        MakePanelFrame(c, canvas, "profile", "Профиль", "ClosedProfileMenu", &AllScript::ClosedProfileMenu);
    Identity(c, frame);
    Customisation(c, frame);
    Bread(c, frame);
    Settings(c, frame);
    hub.profile = frame.root;
    hub.selectorColor = MakePanelFrame(c, canvas, "selectorColor", "Цвет ника", "ClosedSelectorColor",
                                       &AllScript::ClosedSelectorColor)
                            .root;
    hub.selectorIcon = MakePanelFrame(c, canvas, "selectorIcon", "Аватар", "ClosedSelectorIcon",
                                      &AllScript::ClosedSelectorIcon)
                           .root;
    hub.backGround =
        MakePanelFrame(c, canvas, "backGround", "Фон", "ClosedBackGround", &AllScript::ClosedBackGround).root;
}

}  // namespace game::menu
