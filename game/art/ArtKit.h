#pragma once

#include "engine/render/Sprite.h"
#include "game/art/BirdArt.h"
#include "game/art/CaseArt.h"
#include "game/art/IconArt.h"
#include "game/art/JumpArt.h"
#include "game/art/MazeArt.h"
#include "game/art/PortraitArt.h"
#include "game/art/UiArt.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace game::art {

// Every picture of the game, made on first use and kept: the same request always returns the same
// sprite. A sprite knows its size at once and paints its pixels the first time they are drawn (see
// PaintedOnFirstUse), so a headless run without a screenshot paints nothing. Portraits and
// full-screen grounds are the costly ones (10 to 30 ms each); in a window the Prepare operations
// paint them ahead of need on the engine's worker threads. Main thread only.
class ArtKit {
public:
    // The kit the game shares across scenes.
    static ArtKit& Shared();

    std::shared_ptr<zv::Sprite> Button(ButtonColor color);
    std::shared_ptr<zv::Sprite> RoundButton(ButtonColor color);
    std::shared_ptr<zv::Sprite> Panel(PanelStyle style);
    std::shared_ptr<zv::Sprite> WhiteBox();
    std::shared_ptr<zv::Sprite> WhiteCircle();
    std::shared_ptr<zv::Sprite> InputField();
    std::shared_ptr<zv::Sprite> SliderTrack();
    std::shared_ptr<zv::Sprite> SliderFill(ButtonColor color);
    std::shared_ptr<zv::Sprite> SliderHandle();
    std::shared_ptr<zv::Sprite> ToggleBox();
    std::shared_ptr<zv::Sprite> ToggleCheck();
    std::shared_ptr<zv::Sprite> SelectionFrame();
    std::shared_ptr<zv::Sprite> IconSprite(Icon icon);

    std::shared_ptr<zv::Sprite> Coin();
    std::shared_ptr<zv::Sprite> Gem();
    std::shared_ptr<zv::Sprite> Ticket();
    std::shared_ptr<zv::Sprite> GemPile(int level);
    std::shared_ptr<zv::Sprite> CoinPile(int level);
    std::shared_ptr<zv::Sprite> Case(CaseColor color, bool open);
    // A pass prize's picture faded and stamped as claimed (PassArt), made once per picture.
    std::shared_ptr<zv::Sprite> Claimed(const std::shared_ptr<zv::Sprite>& prize);
    // The daily rewards and the New Year (FestiveArt).
    std::shared_ptr<zv::Sprite> Calendar();
    std::shared_ptr<zv::Sprite> Gift();
    std::shared_ptr<zv::Sprite> Snowflake();
    std::shared_ptr<zv::Sprite> FirTree();
    std::shared_ptr<zv::Sprite> Garland();
    std::shared_ptr<zv::Sprite> SnowCap();

    std::shared_ptr<zv::Sprite> Portrait(int id, Rarity rarity);
    std::shared_ptr<zv::Sprite> SkinPortrait(int baseId, int skinId, Rarity rarity);
    // The brawler's whole figure on a clear ground, for the mini-games' players.
    std::shared_ptr<zv::Sprite> Figure(int id) { return Portrait(id, Rarity::None); }
    std::shared_ptr<zv::Sprite> Avatar(int index);
    std::shared_ptr<zv::Sprite> Background(int id);
    std::shared_ptr<zv::Sprite> RarityBackdrop(Rarity rarity);
    std::shared_ptr<zv::Sprite> RarityGlow(Rarity rarity);
    std::shared_ptr<zv::Sprite> News(int index);
    // The bread clicker's pictures (BreadArt).
    std::shared_ptr<zv::Sprite> BreadLoaf();
    std::shared_ptr<zv::Sprite> BreadPlate();
    std::shared_ptr<zv::Sprite> BreadBox(bool open);
    std::shared_ptr<zv::Sprite> BreadBoxLid();
    std::shared_ptr<zv::Sprite> BreadCrumb();

    std::shared_ptr<zv::Sprite> MazeWall(int joins);
    std::shared_ptr<zv::Sprite> MazeArrow(ArrowSide side);
    std::shared_ptr<zv::Sprite> MazeDoor();
    std::shared_ptr<zv::Sprite> MazePellet(bool power);
    std::shared_ptr<zv::Sprite> Ghost(GhostColor color, bool facingRight);
    std::shared_ptr<zv::Sprite> FrightenedGhost(bool flashing);
    std::shared_ptr<zv::Sprite> GhostEyes(bool facingRight);
    std::shared_ptr<zv::Sprite> Platform(PlatformKind kind);
    std::shared_ptr<zv::Sprite> JumpEnemy();
    std::shared_ptr<zv::Sprite> JumpShot();
    std::shared_ptr<zv::Sprite> Trampoline();
    std::shared_ptr<zv::Sprite> JumpCloud(int variant);
    // A half of the breaking platform, turning about its outer end.
    std::shared_ptr<zv::Sprite> BrokenPlatformHalf(bool right);
    std::shared_ptr<zv::Sprite> Car(int color);
    std::shared_ptr<zv::Sprite> Road();
    std::shared_ptr<zv::Sprite> RunnerEarth();
    std::shared_ptr<zv::Sprite> Bird(bool wingUp);
    std::shared_ptr<zv::Sprite> PipeBody();
    std::shared_ptr<zv::Sprite> PipeCap();
    std::shared_ptr<zv::Sprite> BirdGround();
    std::shared_ptr<zv::Sprite> BirdWing(bool up);
    std::shared_ptr<zv::Sprite> BirdClouds();
    std::shared_ptr<zv::Sprite> BirdHills();
    std::shared_ptr<zv::Sprite> Paddle(bool player);
    std::shared_ptr<zv::Sprite> PongBall();
    std::shared_ptr<zv::Sprite> PongCentreLine();

    struct PortraitRequest {
        int id;
        Rarity rarity;
        int skinOf = -1;  // base brawler of a skin, or -1
    };
    // Paints these sprites on one of the engine's workers (one discardable job), when the kit paints
    // ahead; a sprite drawn meanwhile waits for that painting rather than painting twice.
    void Prepare(std::vector<std::shared_ptr<zv::Sprite>> sprites);
    // The portraits not painted yet, one worker job each.
    void PreparePortraits(const std::vector<PortraitRequest>& requests);
    // The portrait of a request (a skin when skinOf is set).
    std::shared_ptr<zv::Sprite> Portrait(const PortraitRequest& request);
    // The portrait if it can be shown without painting on the main thread: painted already, or
    // the kit does not paint ahead (headless, where a picture is painted only for a screenshot).
    std::shared_ptr<zv::Sprite> PreparedPortrait(const PortraitRequest& request);
    // The always-needed set: interface, currencies, cases, rarity backdrops and what the main menu
    // shows on entering. Painted at once, or split into worker jobs (for a loading screen).
    void MakeCommonSprites();
    void PrepareCommonSprites();
    // Whether Prepare paints on the workers: in a window, where every frame is drawn; not headless,
    // where nothing is drawn unless a picture is taken. Tests may decide.
    bool paintsAhead() const;
    void SetPaintsAhead(std::optional<bool> paintsAhead) { paintsAhead_ = paintsAhead; }
    // Background jobs not yet finished.
    int pending() const { return *pending_; }
    size_t size() const { return cache_.size(); }

private:
    using Cache = std::unordered_map<std::string, std::shared_ptr<zv::Sprite>>;
    std::shared_ptr<zv::Sprite> Get(const std::string& key,
                                    const std::function<std::shared_ptr<zv::Sprite>()>& make);
    static std::string PortraitKey(const PortraitRequest& r);
    static std::shared_ptr<zv::Sprite> MakePortrait(const PortraitRequest& r);
    std::vector<std::vector<std::shared_ptr<zv::Sprite>>> CommonGroups();

    Cache cache_;
    std::shared_ptr<int> pending_ = std::make_shared<int>(0);  // read and written on the main thread
    std::optional<bool> paintsAhead_;
};

}  // namespace game::art
