// The maze's overlay: the counters, the swipe area over the board and the arrow pad, and the
// game's frame on the camera.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/art/SoundKit.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/cases/BrawlerPictures.h"
#include "game/cases/BrawlersSpritesInfo.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/maze/GameManager.h"
#include "game/minigames/maze/MovementButtonControls.h"
#include "game/minigames/maze/SwipeDetected.h"
#include "game/minigames/maze/ZorbManCamera.h"
#include "game/minigames/maze/ZorbManPlayer.h"
#include "game/scenes/ZorbManSceneParts.h"
#include "game/scenes/widgets/ScreenKit.h"

#include <array>

namespace game::zorbman {
namespace {

using art::ArrowSide;
using art::Palette;
using art::Sound;
using Assets::Scripts::ZorbMan::MovementButtonControls;
using widgets::TopLeft;

// Lays the maze's controls and counters over the board and joins them to the game. BuildMazeHud
// needs a finished MazeBoard: it creates the swipe area first, then the counters and the pad above
// it, then the sounds. The arrows and the swipe area share one SwipeDetected, which holds the
// player, so both ways of steering go through the same object. Last, the camera's frame component,
// the game manager and the death menu are linked to one another.
constexpr float kArrowSize = 150.0f;
// The pad's centre, below the board (pixels from the top of the screen).
constexpr zv::Vector2 kPadCentre{540.0f, 1690.0f};
constexpr float kPadReach = 160.0f;  // from the centre to each arrow's centre

// `side` is what the button does and `picture` is what it shows. They are separate enums that
// nothing checks against each other, so a row must name the same direction in both.
struct Arrow {
    MovementButtonControls::ButtonSideType side;
    ArrowSide picture;
    const char* name;
    zv::Vector2 offset;  // from the pad's centre, y downwards
};
// Up and down stand only 88 pixels from the centre (160 * 0.55), left and right the full 160. With
// 150 pixel arrows, up covers y 1527 to 1677 and down 1703 to 1853, a gap of 26; left ends at x
// 455 and up begins at 465, a gap of 10. Larger arrows or a smaller reach soon make them overlap.
constexpr std::array<Arrow, 4> kArrows{{
    {MovementButtonControls::ButtonSideType::Up,
     ArrowSide::Up,
     "MoveZorbMan(Up)",
     {0.0f, -kPadReach * 0.55f}},
    {MovementButtonControls::ButtonSideType::Down,
     ArrowSide::Down,
     "MoveZorbMan(Down)",
     {0.0f, kPadReach * 0.55f}},
    {MovementButtonControls::ButtonSideType::Left, ArrowSide::Left, "MoveZorbMan(Left)", {-kPadReach, 0.0f}},
    {MovementButtonControls::ButtonSideType::Right,
     ArrowSide::Right,
     "MoveZorbMan(Right)",
     {kPadReach, 0.0f}},
}};

// `face` is an out parameter: the frame component needs that picture later, while the texts are
// tied to fields of the game.
void BuildCounters(const widgets::ScreenContext& c, zv::Transform* hud, GameManager& game, zv::Image*& face) {
    zv::Text* score =
        widgets::Label(c, hud, ZV_FIELD(game, scoreText), "СЧЕТ: 0", 64, zv::TextAnchor::MiddleLeft);
    TopLeft(score->gameObject(), widgets::kMargin, 36.0f, {640.0f, 84.0f});
    zv::Text* best = widgets::Label(c, hud, ZV_FIELD(game, bestScoreText), "Рекорд: 0", 40,
                                    zv::TextAnchor::MiddleLeft, Palette::Yellow);
    TopLeft(best->gameObject(), widgets::kMargin, 120.0f, {640.0f, 56.0f});
    face = widgets::Picture(c, hud, "playerUI", c.art.Figure(9));
    TopLeft(face->gameObject(), widgets::kMargin, 196.0f, {96.0f, 96.0f});
    zv::Text* lives = widgets::Label(c, hud, ZV_FIELD(game, livesText), "3", 56, zv::TextAnchor::MiddleLeft);
    // The offset of 108 is the picture's 96 plus a gap of 12. Picture and number share a middle
    // line at y 244: 196 + 48 and 206 + 38.
    TopLeft(lives->gameObject(), widgets::kMargin + 108.0f, 206.0f, {160.0f, 76.0f});
    widgets::CounterPill(c, hud, ZV_FIELD(game, gemsText), c.art.Gem(), 760.0f, 212.0f, 280.0f);
}

// Presses turn at once (the button's click only repeats the wish), so a finger need not lift.
void BuildPad(const widgets::ScreenContext& c, zv::Transform* hud, SwipeDetected* swipe) {
    zv::GameObject* pad = widgets::Layer("pad", hud);
    for (const Arrow& a : kArrows) {
        zv::Image* face = c.ui.CreateImage(pad->transform(), a.name, zv::Color::White());
        face->SetSprite(c.art.MazeArrow(a.picture));
        face->SetPreserveAspect(true);
        // The table holds centres but TopLeft places a corner, so half the arrow's size comes off
        // both coordinates. The up arrow's centre (540, 1602) gives the corner (465, 1527).
        const zv::Vector2 centre = kPadCentre + a.offset;
        TopLeft(face->gameObject(), centre.x - kArrowSize / 2, centre.y - kArrowSize / 2,
                {kArrowSize, kArrowSize});
        zv::Button* button = widgets::MakePressable(face);
        auto* control = face->gameObject()->AddComponent<MovementButtonControls>();
        control->_buttonType = a.side;
        // The control has no link of its own to the player; it reaches the game through this
        // shared swipe component.
        control->_swipeDetected = swipe;
        button->onClick.Add(
            widgets::WeakCall<MovementButtonControls>(control, &MovementButtonControls::MoveZorbMan));
    }
}

void AddSounds(GameManager& game) {
    art::SoundKit& kit = art::SoundKit::Shared();
    auto* source = game.gameObject()->AddComponent<zv::AudioSource>();
    // Keeps the source quiet until the game asks for a sound.
    source->SetPlayOnAwake(false);
    // Filled by position: the source, then the clips in the order of the struct's fields. The
    // clips come from one call and look alike to the compiler, so a swapped pair would build and
    // simply play the wrong sound.
    game._sounds = {source,
                    kit.Clip(Sound::MazePellet),
                    kit.Clip(Sound::MazePowerPellet),
                    kit.Clip(Sound::MazeGhostEaten),
                    kit.Clip(Sound::MazeCaught),
                    kit.Clip(Sound::MazeBoardRefilled),
                    kit.Clip(Sound::GemSparkle),
                    kit.Clip(Sound::GameOver)};
}

}  // namespace

void BuildMazeHud(const MiniGameScene& scene, const MazeBoard& board) {
    const widgets::ScreenContext& c = scene.screen;
    GameManager& game = *board.manager;
    auto* frame = scene.camera->gameObject()->AddComponent<ZorbManCamera>();

    // Beneath everything else of the overlay, so the pad and the frame's buttons stay on top.
    zv::Image* area = c.ui.CreateImage(scene.hud, "swipeDetection", zv::Color::Clear());
    // Covers the whole parent with a clear image, so a swipe may begin anywhere that no later
    // element covers.
    zv::UiFactory::Rect(area->gameObject())->Stretch();
    auto* swipe = area->gameObject()->AddComponent<SwipeDetected>();
    swipe->zorbMan = board.player;
    area->gameObject()->SetActive(false);  // the frame opens it when the play starts
    zv::Image* face = nullptr;
    // Has to run before the frame is wired below, since it sets `face`, which is null until then.
    BuildCounters(c, scene.hud, game, face);
    BuildPad(c, scene.hud, swipe);
    AddSounds(game);

    auto* brawlers = scene.camera->gameObject()->AddComponent<Assets::Scripts::BrawlersSpritesInfo>();
    brawlers->_brawlersSpritesCollection = Assets::Scripts::BrawlerPictures(
        Assets::Scripts::BrawlerCatalogue::Get(), c.art, Assets::Scripts::BrawlerPictures::Look::Figure);
    frame->menuInfo = scene.menu->_infoPanel;
    frame->canvasScore = scene.menu->_miniGameCanvasScore;
    // Two pictures of the same brawler go to the frame: this one stands on the board, the next is
    // the face beside the lives.
    frame->player = board.player->_image;
    frame->playerUI = face;
    frame->swipeDetection = area->gameObject();
    frame->_gameManager = &game;
    frame->_brawlers = brawlers;
    frame->_deathMenuController = scene.menu;
    // The link runs both ways: the frame already holds the manager, and the manager now holds the
    // frame.
    game.zorbManCamera = frame;
    game._deathMenuController = scene.menu;
    // A forced end (scripts, F9) goes through the game's own.
    scene.menu->SetGameOverAction(&game, [manager = zv::Ref<GameManager>(&game)] {
        // Tested when the action runs, not when it is set, so a menu that outlives the manager
        // does nothing here.
        if (manager) manager->GameOver();
    });
}

}  // namespace game::zorbman
