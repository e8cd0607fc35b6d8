// The frame's smaller screens: the dialog card they share, the pause button, the first-play help,
// the pause menu and the loading screen.
#include "game/scenes/MiniGameFrameParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/MiniGameInfo.h"
#include "game/minigames/frame/DeathMenuPause.h"
#include "game/scenes/widgets/ScreenKit.h"

#include <array>

namespace game::frame {
namespace {

using art::ButtonColor;
using art::Palette;
using widgets::CallName;
using widgets::TopCentre;
using widgets::TopLeft;

// The height of the three pause menu buttons, which start 180 apart and so leave 30 between them.
constexpr float kButtonHeight = 150.0f;
constexpr float kRowHeight = 120.0f;  // a control of the help panel

// What the help panel says of a game besides its name: its goal, and its controls as key and
// action.
struct Help {
    const char* goal;
    // Unused places hold empty strings rather than null, since BuildInfoPanel reads the first
    // character of each key.
    std::array<std::array<const char*, 2>, 3> controls;  // an empty key ends the list
};

// By MiniGameType.
constexpr std::array<Help, 5> kHelp{{
    {"Прыгай с платформы на платформу всё выше. Пружины подбрасывают, враги сбивают, а упасть вниз — конец "
     "игры.",
     {{{"← → или A D", "влево и вправо"}, {"Наклон телефона", "то же самое на телефоне"}, {"", ""}}}},
    {"Беги по дороге, перепрыгивай машины и собирай монеты и кристаллы.",
     {{{"Пробел, ↑ или клик", "прыжок"}, {"Ещё раз в воздухе", "второй прыжок"}, {"", ""}}}},
    {"Собирай точки в лабиринте и не попадайся призракам. Большая точка делает их съедобными.",
     {{{"Стрелки или WASD", "поворот"}, {"Свайп мышью или пальцем", "тоже поворот"}, {"", ""}}}},
    {"Отбивай мяч ракеткой и обыграй соперника: десять очков — и партия твоя.",
     {{{"Мышь или палец", "тяни ракетку"}, {"W S или ↑ ↓", "ракетка вверх и вниз"}, {"", ""}}}},
    {"Лети между трубами и не задевай их. Каждая пройденная пара — очко.",
     {{{"Пробел или клик", "взмах крыльями"}, {"", ""}, {"", ""}}}},
}};

}  // namespace

// Nests the card in a full-screen image, so that switching the returned root on or off shows or
// hides the dimming and the card together. The root, not the card, is what `name` stores in its
// field. Callers place their content on the card and use the returned size to work out positions
// from its lower edge.
Dialog MakeDialog(const widgets::ScreenContext& c, zv::Transform* parent, const widgets::Name& name,
                  const std::string& title, zv::Vector2 size) {
    zv::Image* screen = c.ui.CreateImage(parent, name.text(), Palette::Ink.WithAlpha(0.62f));
    zv::UiFactory::Rect(screen->gameObject())->Stretch();
    zv::Image* card = c.ui.CreatePanel(screen->transform(), "Card");
    zv::UiFactory::Place(card->gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    zv::Text* heading = widgets::Label(c, card->transform(), "Title", title, 72, zv::TextAnchor::MiddleCenter,
                                       Palette::Yellow);
    // The title takes up 40 to 140 from the card's top, with 40 free on each side, so content
    // should start below 140.
    TopCentre(heading->gameObject(), 40.0f, {size.x - 80.0f, 100.0f});
    screen->gameObject()->SetActive(false);
    name.Fill(*screen->gameObject());
    return {screen->gameObject(), card->transform(), size};
}

// Creates a bare rect with no picture, places it and stores it in the field behind `name`. A
// control put inside can stretch to the slot, and hiding the slot hides the control with it.
zv::Transform* Slot(zv::Transform* parent, const widgets::Name& name, float x, float y, zv::Vector2 size) {
    zv::GameObject* slot = zv::GameObject::Create<zv::RectTransform>(name.text(), parent);
    TopLeft(slot, x, y, size);
    name.Fill(*slot);
    return slot->transform();
}

// The menu's _pauseButton field receives the slot and not the button itself; the button fills the
// slot, so toggling the field's object toggles the button. MiniGameHud.cpp computes the same left
// edge to keep its labels and counters clear, so a change of position here has to be made there
// too.
void BuildPauseButton(const widgets::ScreenContext& c, zv::Transform* canvas, DeathMenuController& menu) {
    zv::Transform* slot = Slot(canvas, ZV_FIELD(menu, _pauseButton),
                               widgets::kScreenWidth - widgets::kMargin - kPauseButtonSize, widgets::kMargin,
                               {kPauseButtonSize, kPauseButtonSize});
    constexpr auto kPause = ZV_NAMED(DeathMenuController, PauseButtonOn);
    zv::Button* button =
        widgets::IconButton(c, slot, kPause, art::Icon::Pause, ButtonColor::Blue, "", kPauseButtonSize);
    zv::UiFactory::Rect(button->gameObject())->Stretch();
    widgets::Bind(c, button, &menu, kPause);
    auto* pause = button->gameObject()->AddComponent<Assets::Scripts::Games::DeathMenuPause>();
    // One press has two receivers: the death menu's PauseButtonOn bound above, and this component
    // on the button's own object.
    widgets::Bind(c, button, pause, &Assets::Scripts::Games::DeathMenuPause::pause);
}

// Stacks the goal, a heading, one band for each control and the start button on a hidden dialog.
// The start button is both stored in the menu and returned, because the scene hands it on to the
// game's builder as infoStart.
zv::Button* BuildInfoPanel(const widgets::ScreenContext& c, zv::Transform* canvas, DeathMenuController& menu,
                           MiniGameType type) {
    // The enum's value is used directly as the index, so kHelp must keep the order of MiniGameType
    // and have an entry for each type; the access is not range-checked.
    const Help& help = kHelp[static_cast<size_t>(type)];
    const Dialog d = MakeDialog(c, canvas, ZV_FIELD(menu, _infoPanel), minigames::MiniGameOf(type).title,
                                {960.0f, 1240.0f});
    // 60 is left free on each side: 960 - 120 = 840.
    const float width = d.size.x - 2 * 60.0f;
    zv::Text* goal = widgets::Paragraph(c, d.card, "Goal", help.goal, 42, Palette::Cream);
    TopLeft(goal->gameObject(), 60.0f, 170.0f, {width, 260.0f});
    zv::Text* heading =
        widgets::Label(c, d.card, "ControlsTitle", "Управление", 52, zv::TextAnchor::MiddleLeft);
    TopLeft(heading->gameObject(), 60.0f, 450.0f, {width, 80.0f});

    // Rows start here and step by 136. Two controls and the pause row lie at 550, 686 and 822 and
    // end at 942, above the start button, whose top is 1240 - 60 - 190 = 990. That is room for
    // three rows, so a game with more controls needs a taller card or lower rows.
    float y = 550.0f;
    // Adds a band at the current y and then moves y on, so the order of the calls is the order on
    // the card.
    auto row = [&](const char* key, const char* action) {
        zv::Image* band = widgets::Box(c, d.card, "Control", Palette::Ink.WithAlpha(0.45f), 24.0f);
        TopLeft(band->gameObject(), 60.0f, y, {width, kRowHeight});
        zv::Text* k =
            widgets::Label(c, band->transform(), "Key", key, 40, zv::TextAnchor::MiddleLeft, Palette::Yellow);
        // The band of 840 is split in the middle: the key runs from 28 to 420 and the action from
        // 430 to 812, which leaves 28 free on the right as on the left.
        TopLeft(k->gameObject(), 28.0f, 0.0f, {width * 0.5f - 28.0f, kRowHeight});
        zv::Text* a = widgets::Label(c, band->transform(), "Action", action, 36, zv::TextAnchor::MiddleLeft);
        TopLeft(a->gameObject(), width * 0.5f + 10.0f, 0.0f, {width * 0.5f - 38.0f, kRowHeight});
        y += kRowHeight + 16.0f;
    };
    for (const auto& [key, action] : help.controls)
        if (*key != '\0') row(key, action);
    // Pausing works the same in each game, so its row is added here and not repeated in kHelp.
    row("Esc или P", "пауза");

    constexpr auto kClose = ZV_NAMED(DeathMenuController, CloseInfoMenu);
    zv::Button* start = widgets::ChunkyButton(c, d.card, kClose, "Играть", ButtonColor::Green, 84);
    TopLeft(start->gameObject(), 60.0f, d.size.y - 60.0f - 190.0f, {width, 190.0f});
    widgets::Bind(c, start, &menu, kClose);
    menu._infoPanelStartButton = start;
    return start;
}

// Lays out three buttons and a note on a hidden dialog 860 wide, where margins of 70 leave a width
// of 720. The buttons start at 180, 360 and 540, the last ends at 690, and the note follows at
// 730.
void BuildPauseMenu(const widgets::ScreenContext& c, zv::Transform* canvas, DeathMenuController& menu) {
    const Dialog d = MakeDialog(c, canvas, ZV_FIELD(menu, _pauseMenu), "Пауза", {860.0f, 980.0f});
    const float width = d.size.x - 2 * 70.0f;
    constexpr auto kContinue = ZV_NAMED(DeathMenuController, PauseMenuContinueGame);
    constexpr auto kRepeat = ZV_NAMED(DeathMenuController, RepeatLevel);
    constexpr auto kHome = ZV_NAMED(DeathMenuController, MainMenuButton);
    zv::Button* resume = widgets::ChunkyButton(c, d.card, kContinue, "Продолжить", ButtonColor::Green, 64);
    TopLeft(resume->gameObject(), 70.0f, 180.0f, {width, kButtonHeight});
    widgets::Bind(c, resume, &menu, kContinue);
    menu._pauseMenuContinueButton = resume;
    zv::Button* again =
        widgets::ChunkyButton(c, d.card, CallName(kRepeat, false), "Заново", ButtonColor::Blue, 60);
    TopLeft(again->gameObject(), 70.0f, 360.0f, {width, kButtonHeight});
    widgets::Bind(c, again, &menu, kRepeat, false);
    zv::Button* home =
        widgets::ChunkyButton(c, d.card, CallName(kHome, false), "В меню", ButtonColor::Orange, 60);
    TopLeft(home->gameObject(), 70.0f, 540.0f, {width, kButtonHeight});
    widgets::Bind(c, home, &menu, kHome, false);
    zv::Text* note = widgets::Paragraph(c, d.card, "LeaveNote",
                                        "Если выйти сейчас, награда этой игры пропадёт.", 36, Palette::Cream);
    note->SetAlignment(zv::TextAnchor::UpperCenter);
    TopLeft(note->gameObject(), 70.0f, 730.0f, {width, 120.0f});
}

// Unlike the dialogs, this screen gets a literal name, so its field is set by hand at the end. It
// covers what was put on the canvas before it, which is why BuildMiniGameFrame calls this last.
void BuildLoadingScreen(const widgets::ScreenContext& c, zv::Transform* canvas, DeathMenuController& menu) {
    zv::Image* screen = c.ui.CreateImage(canvas, "_loadingScreen", Palette::Navy);
    zv::UiFactory::Rect(screen->gameObject())->Stretch();
    zv::Text* label = widgets::Label(c, screen->transform(), "LoadingText", "Загрузка…", 84);
    TopCentre(label->gameObject(), 880.0f, {900.0f, 160.0f});
    screen->gameObject()->SetActive(false);
    menu._loadingScreen = screen->gameObject();
}

}  // namespace game::frame
