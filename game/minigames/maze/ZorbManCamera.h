#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace zv

namespace Assets::Scripts {
class BrawlersSpritesInfo;
namespace Games {
class DeathMenuController;
}
}  // namespace Assets::Scripts

class GameManager;

// The maze game's frame: it dresses the player as the current brawler, opens the swipe area,
// starts the play's gem count and, at the end, hides the board's controls and overlay and hands
// over to the death menu.
class ZorbManCamera final : public zv::Component {
public:
    // ---- scene data ----
    zv::Ref<zv::GameObject> menuInfo;     // the first-play help panel
    zv::Ref<zv::GameObject> canvasScore;  // the score overlay
    zv::Ref<zv::SpriteRenderer> player;   // the character on the board
    zv::Ref<zv::Image> playerUI;          // the character in the overlay
    zv::Ref<zv::GameObject> swipeDetection;
    zv::Ref<GameManager> _gameManager;
    zv::Ref<Assets::Scripts::BrawlersSpritesInfo> _brawlers;
    zv::Ref<Assets::Scripts::Games::DeathMenuController> _deathMenuController;

    // The play is over (`score` is not used: the menu reads the stored score).
    void GameOver(int score);

    void Start() override;
};
