// The mini-game chooser: a card per game, the chosen one ringed, and "Играть".
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

using namespace widgets;
using art::Palette;

constexpr float kCardHeight = 220.0f;
constexpr float kCardGap = 24.0f;
constexpr float kTop = 40.0f;

struct Game {
    const char* title;
    const char* line;
    zv::Color badge;
};

constexpr Game kGames[] = {
    {"Зорб Джамп", "Прыгай с платформы на платформу всё выше", Palette::Purple},
    {"Зорб Ран", "Беги по дороге и перепрыгивай машины", Palette::Orange},
    {"Зорб Мэн", "Собирай точки в лабиринте и не попадайся призракам", Palette::Navy},
    {"Вимо Бёрд", "Лети между трубами и не задевай их", Palette::Sky},
    {"Зорб Понг", "Отбивай мяч ракеткой и обыграй соперника", Palette::Green},
};

// The pictures on a game's badge, each with its centre and width on a 180-pixel badge.
void BadgePictures(const ScreenContext& c, zv::Transform* badge, int game) {
    auto put = [&](std::shared_ptr<zv::Sprite> sprite, zv::Vector2 centre, float width) {
        zv::Image* picture = Picture(c, badge, "Picture", std::move(sprite));
        zv::UiFactory::Place(picture->gameObject(), {0.5f, 0.5f}, centre, {width, width});
    };
    switch (game) {
        case 0:
            put(c.art.JumpEnemy(), {0, 0}, 150);
            break;
        case 1:
            put(c.art.Car(0), {0, 0}, 160);
            break;
        case 2:
            put(c.art.Ghost(art::GhostColor::Red, true), {0, 0}, 130);
            break;
        case 3:
            put(c.art.Bird(true), {0, 0}, 150);
            break;
        default:
            put(c.art.Paddle(true), {-34, 0}, 130);
            put(c.art.PongBall(), {36, 10}, 44);
            break;
    }
}

zv::Button* GameCard(const MenuContext& c, zv::Transform* list, int game, float width) {
    constexpr auto kChoose = ZV_NAMED(AllScript, ChooseMiniGamesFunc);
    zv::Image* card = Box(c, list, CallName(kChoose, game), Palette::Ink.WithAlpha(0.45f), 36.0f);
    card->SetBorder(3.0f, zv::Color(1.0f, 1.0f, 1.0f, 0.18f));
    TopLeft(card->gameObject(), 0.0f, static_cast<float>(game) * (kCardHeight + kCardGap),
            {width, kCardHeight});
    zv::Button* button = MakePressable(card);
    Bind(c, button, &c.hub, kChoose, static_cast<std::int32_t>(game));
    zv::Image* badge = c.ui.CreateImage(card->transform(), "Badge", kGames[game].badge);
    badge->SetSprite(c.art.WhiteCircle());
    badge->SetRaycastTarget(false);
    TopLeft(badge->gameObject(), 20.0f, 20.0f, {180.0f, 180.0f});
    BadgePictures(c, badge->transform(), game);
    zv::Text* title = Label(c, card->transform(), "Title", kGames[game].title, 54, zv::TextAnchor::MiddleLeft,
                            Palette::Yellow);
    TopLeft(title->gameObject(), 230.0f, 24.0f, {width - 260.0f, 76.0f});
    zv::Text* line = Paragraph(c, card->transform(), "Line", kGames[game].line, 34, Palette::Cream);
    line->SetBestFit(true, 24, 34);
    TopLeft(line->gameObject(), 230.0f, 104.0f, {width - 260.0f, 100.0f});
    return button;
}

}  // namespace

void BuildMiniGameChooser(const MenuContext& c, zv::Transform* canvas) {
    const PanelFrame frame =
        MenuPanel(c, canvas, ZV_FIELD(c.hub, eventBS), "Мини-игры", ZV_NAMED(AllScript, ClosedEvents));
    const float width = frame.bodySize.x - 80.0f;
    zv::GameObject* list = zv::GameObject::Create<zv::RectTransform>("Games", frame.body);
    TopLeft(list, 40.0f, kTop, {width, std::size(kGames) * (kCardHeight + kCardGap)});
    zv::Image* ring = c.ui.CreateImage(list->transform(), "ChosenGame", zv::Color::White());
    ring->SetSprite(c.art.SelectionFrame());
    ring->SetType(zv::ImageType::Sliced);
    ring->SetRaycastTarget(false);
    zv::RectTransform* ringRect = zv::UiFactory::Rect(ring->gameObject());
    // The ring follows the chosen card; it starts on the stored choice.
    auto ringOn = [ringRect, width](int game) {
        TopLeft(ringRect->gameObject(), -14.0f, static_cast<float>(game) * (kCardHeight + kCardGap) - 14.0f,
                {width + 28.0f, kCardHeight + 28.0f});
        ringRect->gameObject()->SetActive(true);
    };
    for (int game = 0; game < static_cast<int>(std::size(kGames)); ++game) {
        zv::Button* card = GameCard(c, list->transform(), game, width);
        card->onClick.Add([ringOn, game, ring = zv::Ref<zv::GameObject>(ring->gameObject())] {
            if (ring) ringOn(game);
        });
    }
    ring->transform()->SetAsLastSibling();
    const int chosen = zv::Prefs::GetInt(AllScript::kChooseMiniGameKey);
    if (chosen >= 0 && chosen < static_cast<int>(std::size(kGames))) {
        ringOn(chosen);
    } else {
        ring->gameObject()->SetActive(false);
    }

    constexpr auto kPlay = ZV_NAMED(AllScript, Play);
    zv::Button* play = ChunkyButton(c, frame.body, kPlay, "Играть", art::ButtonColor::Green, 84);
    TopLeft(play->gameObject(), 40.0f, frame.bodySize.y - 250.0f, {width, 190.0f});
    Bind(c, play, &c.hub, kPlay);
}

}  // namespace game::menu
