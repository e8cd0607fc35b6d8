// The panels about the game and its makers: friends, help, information with the links, and the
// chat's frame.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

using namespace widgets;
using art::ButtonColor;
using art::Palette;

// One row of a link list. `open` serves twice in Links: ChunkyButton takes it when the button is
// made, and Bind ties the same hub method to the press, so the two cannot drift apart.
struct Link {
    Named<AllScript, void()> open;
    const char* label;
    ButtonColor color;
};

// Link buttons one under another, from `top` down.
void Links(const MenuContext& c, const PanelFrame& frame, float top, std::initializer_list<Link> links) {
    // Rows step by 166, the button's height of 140 plus a gap of 26. With five links from 360 the
    // tops fall at 360, 526, 692, 858 and 1024, and the last button ends at 1164, so a longer list
    // needs a body with room below that.
    float y = top;
    for (const Link& link : links) {
        zv::Button* button = ChunkyButton(c, frame.body, link.open, link.label, link.color, 48);
        // Starting 40 from the left and being 80 narrower than the body leaves 40 free on both
        // sides.
        TopLeft(button->gameObject(), 40.0f, y, {frame.bodySize.x - 80.0f, 140.0f});
        Bind(c, button, &c.hub, link.open);
        y += 166.0f;
    }
}

// The text is aligned to the top of its box, so a short one leaves its spare room below. The width
// is the body's less 120, which is 60 on each side.
zv::Text* Intro(const MenuContext& c, const PanelFrame& frame, const char* name, const char* text, float top,
                float height) {
    zv::Text* intro = Paragraph(c, frame.body, name, text, 44, Palette::Cream);
    intro->SetAlignment(zv::TextAnchor::UpperCenter);
    TopCentre(intro->gameObject(), top, {frame.bodySize.x - 120.0f, height});
    return intro;
}

void Friends(const MenuContext& c, zv::Transform* canvas) {
    const PanelFrame frame = MenuPanel(c, canvas, &AllScript::friends, "Друзья");
    // Indexes into the hub's avatars, which must already be filled: MakeHub does that before the
    // panels are built. Each has to stay below art::AvatarArt::kCount.
    constexpr int kFaces[] = {3, 7, 11};
    for (int i = 0; i < 3; ++i) {
        zv::Image* face = Picture(c, frame.body, "FriendFace", c.hub.avatars[kFaces[i]]);
        // i - 1 runs -1, 0, 1, so the centres lie at -250, 0 and 250 around the middle; faces 230
        // wide leave gaps of 20.
        zv::UiFactory::Place(face->gameObject(), {0.5f, 1.0f}, {static_cast<float>(i - 1) * 250.0f, -120.0f},
                             {230.0f, 230.0f});
    }
    zv::Text* title = Label(c, frame.body, "FriendsTitle", "Здесь будут твои друзья", 58,
                            zv::TextAnchor::MiddleCenter, Palette::Yellow);
    TopCentre(title->gameObject(), 420.0f, {frame.bodySize.x - 80.0f, 100.0f});
    Intro(c, frame, "FriendsText", "Расскажи друзьям о Зорб Вимо — вместе собирать бойцов веселее!", 560.0f,
          200.0f);
}

void Help(const MenuContext& c, zv::Transform* canvas) {
    const PanelFrame frame = MenuPanel(c, canvas, &AllScript::errorMenu, "Помощь");
    Intro(c, frame, "HelpText",
          "Что-то пошло не так или нашлась ошибка? Напиши нам, и мы постараемся всё исправить.", 80.0f,
          260.0f);
    // The intro ends at 80 + 260 = 340, which leaves 60 before the first link.
    Links(c, frame, 400.0f,
          {{ZV_NAMED(AllScript, OpenTelegram), "Написать в наш канал", ButtonColor::Blue},
           {ZV_NAMED(AllScript, OpenVk), "Наша страница в соцсети", ButtonColor::Purple}});
}

void Information(const MenuContext& c, zv::Transform* canvas) {
    const PanelFrame frame = MenuPanel(c, canvas, &AllScript::informationMenu, "Информация");
    Intro(c, frame, "AboutText",
          "Зорб Вимо — симулятор открытия кейсов. Собирай бойцов, играй в мини-игры и получай награды каждый "
          "день.",
          60.0f, 260.0f);
    Links(c, frame, 360.0f,
          {{ZV_NAMED(AllScript, OpenGooglePlay), "Все наши игры", ButtonColor::Green},
           {ZV_NAMED(AllScript, OpenZorbVimo3d), "Зорб Вимо 3D", ButtonColor::Orange},
           {ZV_NAMED(AllScript, OpenYouTube), "Наш видеоканал", ButtonColor::Red},
           {ZV_NAMED(AllScript, OpenMusicVideo), "Клип про Зорб Вимо", ButtonColor::Purple},
           {ZV_NAMED(AllScript, PrivacyPolicy), "Политика конфиденциальности", ButtonColor::Blue}});
}

}  // namespace

void BuildInfoPanels(const MenuContext& c, zv::Transform* canvas) {
    Friends(c, canvas);
    Help(c, canvas);
    Information(c, canvas);
    BuildChat(c, canvas);
}

}  // namespace game::menu
