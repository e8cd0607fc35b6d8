#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {
class AudioSource;
class GameObject;
class Rigidbody2D;
class Text;
}  // namespace zv

namespace Assets::Scripts {
class BrawlersSpritesInfo;
}
namespace Assets::Scripts::Games {
class DeathMenuController;
}
namespace Assets::Src::Scripts::Zorb_Run {
class RoadController;
}

namespace zv {
class SpriteRenderer;
}

// The runner's character and the game's frame: it stays in place (its body slides only up and
// down) and jumps over the cars, twice at most before it touches something again; a car ends
// the play, coins and gems are picked up.
class Player final : public zv::Component {
public:
    // ---- scene data ----
    zv::Ref<Assets::Src::Scripts::Zorb_Run::RoadController> _roadController;
    zv::Ref<zv::Rigidbody2D> _rigidbody;
    zv::Ref<zv::GameObject> menuInfo, canvasScore;
    zv::Ref<zv::Text> scoreTextMenu, bestScoreTextMenu, gemsTextMenu, coinsTextMenu;
    zv::Ref<zv::SpriteRenderer> _image;  // shows the current brawler
    zv::Ref<Assets::Scripts::BrawlersSpritesInfo> _brawlers;
    zv::Ref<Assets::Scripts::Games::DeathMenuController> _deathMenuController;
    zv::Ref<zv::AudioSource> _effects;

    bool isGround = true;
    bool doubleJump = false;

    // The change of vertical speed a jump gives (about 1.8 units high from the ground).
    static constexpr float kJumpImpulse = 6.0f;
    // A contact that begins while the character still rises this fast is not a landing: it has
    // just left the ground, brushing the next road piece.
    static constexpr float kRisingSpeed = 1.0f;

    void Jump();
    void RenewalScore();
    bool IsGameOver() const { return _isGameOver; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const zv::Collision2D& collision) override;
    void OnTriggerEnter2D(zv::Collider2D* other) override;
    void OnDestroy() override;

private:
    void Land();
    void GameOver();
    void ShowCurrency();

    bool _isGameOver = false;
};
