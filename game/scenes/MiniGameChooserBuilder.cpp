// The mini-game chooser: a card per game of the mini-game table, the chosen one ringed, and "Играть".
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/menu/ChosenGameRing.h"
#include "game/minigames/MiniGameInfo.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

using namespace widgets;
using art::Palette;
using minigames::MiniGameInfo;

// Rows repeat every kCardHeight + kCardGap = 244, so the card with index 2 starts 488 below the
// list's top.
constexpr float kCardHeight = 220.0f;
constexpr float kCardGap = 24.0f;
constexpr float kTop = 40.0f;
// With an inset of 20 above and below, the badge takes up the whole card height: 20 + 180 + 20 =
// 220. It ends at x = 200 and the texts in GameCard start at 230, so a wider badge means moving
// them as well.
constexpr float kBadge = 180.0f;

void Badge(const ScreenContext& c, zv::Transform* card, const MiniGameInfo& game) {
    zv::Image* badge = c.ui.CreateImage(card, "Badge", game.badgeColor);
    badge->SetSprite(c.art.WhiteCircle());
    // The card is the pressable part, so the badge must not take the pointer from it.
    badge->SetRaycastTarget(false);
    TopLeft(badge->gameObject(), 20.0f, 20.0f, {kBadge, kBadge});
    for (const minigames::BadgePicture& p : game.badge) {
        zv::Image* picture = Picture(c, badge->transform(), "Picture", p.sprite(c.art));
        zv::UiFactory::Place(picture->gameObject(), {0.5f, 0.5f}, p.centre, {p.width, p.width});
    }
}

// Makes one card, with `index` setting its row, its object name and the argument of the hub call.
// The table entry is dereferenced without a check, so `index` must lie in the mini-game table; the
// loop in BuildMiniGameChooser keeps it there.
zv::Button* GameCard(const MenuContext& c, zv::Transform* list, std::int32_t index, float width) {
    const MiniGameInfo& game = *minigames::MiniGameAt(index);
    constexpr auto kChoose = ZV_NAMED(AllScript, ChooseMiniGamesFunc);
    zv::Image* card = Box(c, list, CallName(kChoose, index), Palette::Ink.WithAlpha(0.45f), 36.0f);
    card->SetBorder(3.0f, zv::Color(1.0f, 1.0f, 1.0f, 0.18f));
    TopLeft(card->gameObject(), 0.0f, static_cast<float>(index) * (kCardHeight + kCardGap),
            {width, kCardHeight});
    zv::Button* button = MakePressable(card);
    Bind(c, button, &c.hub, kChoose, index);
    Badge(c, card->transform(), game);
    zv::Text* title =
        Label(c, card->transform(), "Title", game.title, 54, zv::TextAnchor::MiddleLeft, Palette::Yellow);
    // The 260 taken from the width is the 230 to the left of the text plus 30 free on the right.
    TopLeft(title->gameObject(), 230.0f, 24.0f, {width - 260.0f, 76.0f});
    zv::Text* line = Paragraph(c, card->transform(), "Line", game.line, 34, Palette::Cream);
    line->SetBestFit(true, 24, 34);
    TopLeft(line->gameObject(), 230.0f, 104.0f, {width - 260.0f, 100.0f});
    return button;
}

}  // namespace

void BuildMiniGameChooser(const MenuContext& c, zv::Transform* canvas) {
    const PanelFrame frame = MenuPanel(c, canvas, &AllScript::eventBS, "Мини-игры");
    const float width = frame.bodySize.x - 80.0f;
    const auto games = static_cast<std::int32_t>(minigames::MiniGames().size());
    zv::GameObject* list = zv::GameObject::Create<zv::RectTransform>("Games", frame.body);
    // The height counts a gap after the last card too: three games would give 732.
    TopLeft(list, 40.0f, kTop, {width, static_cast<float>(games) * (kCardHeight + kCardGap)});
    auto* chosen = list->AddComponent<ChosenGameRing>();
    for (std::int32_t index = 0; index < games; ++index) {
        zv::Button* card = GameCard(c, list->transform(), index, width);
        // Cards are appended in index order, so a card's place in this list equals the index its
        // press hands to Show.
        chosen->cards.emplace_back(zv::UiFactory::Rect(card->gameObject()));
        card->onClick.Add(WeakCall<ChosenGameRing>(chosen, &ChosenGameRing::Show, index));
    }
    // Created after the cards, so it is a later sibling and draws over them; with raycasts off,
    // presses still reach the card under it.
    zv::Image* ring = c.ui.CreateImage(list->transform(), "ChosenGame", zv::Color::White());
    ring->SetSprite(c.art.SelectionFrame());
    ring->SetType(zv::ImageType::Sliced);
    ring->SetRaycastTarget(false);
    chosen->ring = zv::UiFactory::Rect(ring->gameObject());

    constexpr auto kPlay = ZV_NAMED(AllScript, Play);
    zv::Button* play = ChunkyButton(c, frame.body, kPlay, "Играть", art::ButtonColor::Green, 84);
    TopLeft(play->gameObject(), 40.0f, frame.bodySize.y - 250.0f, {width, 190.0f});
    Bind(c, play, &c.hub, kPlay);
}

}  // namespace game::menu
