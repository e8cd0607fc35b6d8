/*
 * Hands out the game's sprites from one cache with string keys: an accessor builds a key from the
 * picture's kind and parameters and pairs it with a recipe, and Get wraps that recipe in a new
 * sprite only when the key is new. A cached sprite starts unpainted; its pixels come when
 * something asks its texture for them, which Prepare does in background jobs and MakeCommonSprites
 * in a parallel loop. The cache and the job counter have no lock, so sprites are looked up on the
 * main thread first and the jobs get finished lists of them.
 */
#include "game/art/ArtKit.h"

#include "engine/core/Application.h"
#include "engine/core/Async.h"
#include "game/art/ArtSprite.h"
#include "game/art/AvatarArt.h"
#include "game/art/BreadArt.h"
#include "game/art/BackgroundArt.h"
#include "game/art/CurrencyArt.h"
#include "game/art/FestiveArt.h"
#include "game/art/GlowArt.h"
#include "game/art/NewsArt.h"
#include "game/art/PassArt.h"
#include "game/art/PongArt.h"
#include "game/art/RunnerArt.h"

namespace game::art {

using SpritePtr = std::shared_ptr<zv::Sprite>;

namespace {
// Joins the parts with slashes, b being 0 when left out: Key("button", 2) gives "button/2/0". A
// bool passed as a number becomes 0 or 1.
std::string Key(const char* kind, int a, int b = 0) {
    return std::string(kind) + "/" + std::to_string(a) + "/" + std::to_string(b);
}
int I(auto e) {
    return static_cast<int>(e);
}
}  // namespace

// The kit is built on the first call and lives until the program exits, so its sprites outlast any
// scene.
ArtKit& ArtKit::Shared() {
    static ArtKit kit;
    return kit;
}

// On a hit make is not called. On a miss it is run dry at once for the size, and a copy is kept to
// paint with later, so a recipe must capture its parameters by value: they are read again long
// after the accessor has returned.
SpritePtr ArtKit::Get(const std::string& key, const std::function<SpritePtr()>& make) {
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    // The recipe may itself ask the kit for a sprite, as BrokenPlatformHalf does, and so grow the
    // map before this insertion. That can invalidate the iterator above, which is why it is not
    // used from here on.
    return cache_.emplace(key, PaintedOnFirstUse(make)).first->second;
}

SpritePtr ArtKit::Button(ButtonColor c) {
    return Get(Key("button", I(c)), [c] { return UiArt::Button(c); });
}
SpritePtr ArtKit::RoundButton(ButtonColor c) {
    return Get(Key("round", I(c)), [c] { return UiArt::RoundButton(c); });
}
SpritePtr ArtKit::Panel(PanelStyle s) {
    return Get(Key("panel", I(s)), [s] { return UiArt::Panel(s); });
}
SpritePtr ArtKit::WhiteBox() {
    return Get("white_box", UiArt::WhiteBox);
}
SpritePtr ArtKit::WhiteCircle() {
    return Get("white_circle", UiArt::WhiteCircle);
}
SpritePtr ArtKit::InputField() {
    return Get("input", UiArt::InputField);
}
SpritePtr ArtKit::SliderTrack() {
    return Get("slider_track", UiArt::SliderTrack);
}
SpritePtr ArtKit::SliderFill(ButtonColor c) {
    return Get(Key("slider_fill", I(c)), [c] { return UiArt::SliderFill(c); });
}
SpritePtr ArtKit::SliderHandle() {
    return Get("slider_handle", UiArt::SliderHandle);
}
SpritePtr ArtKit::ToggleBox() {
    return Get("toggle", UiArt::ToggleBox);
}
SpritePtr ArtKit::ToggleCheck() {
    return Get("toggle_check", UiArt::ToggleCheck);
}
SpritePtr ArtKit::SelectionFrame() {
    return Get("selection", UiArt::SelectionFrame);
}
SpritePtr ArtKit::IconSprite(Icon i) {
    return Get(Key("icon", I(i)), [i] { return IconArt::Make(i); });
}

SpritePtr ArtKit::Coin() {
    return Get("coin", CurrencyArt::Coin);
}
SpritePtr ArtKit::Gem() {
    return Get("gem", CurrencyArt::Gem);
}
SpritePtr ArtKit::Ticket() {
    return Get("ticket", CurrencyArt::Ticket);
}
SpritePtr ArtKit::GemPile(int l) {
    return Get(Key("gem_pile", l), [l] { return CurrencyArt::GemPile(l); });
}
SpritePtr ArtKit::CoinPile(int l) {
    return Get(Key("coin_pile", l), [l] { return CurrencyArt::CoinPile(l); });
}
SpritePtr ArtKit::Calendar() {
    return Get("calendar", FestiveArt::Calendar);
}
SpritePtr ArtKit::Gift() {
    return Get("gift", FestiveArt::Gift);
}
SpritePtr ArtKit::Snowflake() {
    return Get("snowflake", FestiveArt::Snowflake);
}
SpritePtr ArtKit::FirTree() {
    return Get("fir_tree", FestiveArt::FirTree);
}
SpritePtr ArtKit::Garland() {
    return Get("garland", FestiveArt::Garland);
}
SpritePtr ArtKit::SnowCap() {
    return Get("snow_cap", FestiveArt::SnowCap);
}
// Both states are separate entries: for colour 2 the closed case is "case/2/0" and the open one
// "case/2/1".
SpritePtr ArtKit::Case(CaseColor c, bool open) {
    return Get(Key("case", I(c), open), [c, open] { return open ? CaseArt::Open(c) : CaseArt::Closed(c); });
}

// The base brawler is part of the key because a skin and a brawler may have the same id: with
// rarity 2, brawler 5 is "portrait/5/2/-1", while skin 5 of brawler 1 is "portrait/5/2/1".
std::string ArtKit::PortraitKey(const PortraitRequest& r) {
    return Key("portrait", r.id, I(r.rarity)) + "/" + std::to_string(r.skinOf);
}
// Zero is a valid base brawler, so only a negative skinOf means a plain portrait. Skin takes the
// base first and the skin's own id second.
SpritePtr ArtKit::MakePortrait(const PortraitRequest& r) {
    return r.skinOf >= 0 ? PortraitArt::Skin(r.skinOf, r.id, r.rarity)
                         : PortraitArt::Portrait(r.id, r.rarity);
}
SpritePtr ArtKit::Portrait(const PortraitRequest& r) {
    return Get(PortraitKey(r), [r] { return MakePortrait(r); });
}
// Returns null while the portrait is unpainted and the kit paints ahead. The call adds the
// portrait to the cache but starts no painting, so a caller that polls it must also have asked for
// it through Prepare or PreparePortraits.
SpritePtr ArtKit::PreparedPortrait(const PortraitRequest& r) {
    SpritePtr sprite = Portrait(r);
    return !paintsAhead() || sprite->texture->IsPainted() ? sprite : nullptr;
}
SpritePtr ArtKit::Portrait(int id, Rarity rarity) {
    return Portrait(PortraitRequest{id, rarity});
}
SpritePtr ArtKit::SkinPortrait(int baseId, int skinId, Rarity rarity) {
    return Portrait(PortraitRequest{skinId, rarity, baseId});
}
SpritePtr ArtKit::Avatar(int i) {
    return Get(Key("avatar", i), [i] { return AvatarArt::Avatar(i); });
}
SpritePtr ArtKit::Background(int id) {
    return Get(Key("background", id), [id] { return BackgroundArt::Background(id); });
}
SpritePtr ArtKit::RarityBackdrop(Rarity r) {
    return Get(Key("backdrop", I(r)), [r] { return BackgroundArt::RarityBackdrop(r); });
}
SpritePtr ArtKit::RarityGlow(Rarity r) {
    return Get(Key("glow", I(r)), [r] { return GlowArt::RarityGlow(r); });
}
// Keyed by the prize's texture, so two sprites on one texture share a claimed picture. The recipe
// holds its own share of the prize, since the real painting may come after the caller has let go
// of it.
SpritePtr ArtKit::Claimed(const SpritePtr& prize) {
    return Get("claimed/" + std::to_string(prize->texture->id()),
               [prize] { return PassArt::Claimed(*prize); });
}
SpritePtr ArtKit::News(int i) {
    return Get(Key("news", i), [i] { return NewsArt::Banner(i); });
}
SpritePtr ArtKit::BreadLoaf() {
    return Get("bread_loaf", BreadArt::Loaf);
}
SpritePtr ArtKit::BreadPlate() {
    return Get("bread_plate", BreadArt::Plate);
}
SpritePtr ArtKit::BreadBox(bool open) {
    return Get(Key("bread_box", open), [open] { return BreadArt::BreadBox(open); });
}
SpritePtr ArtKit::BreadBoxLid() {
    return Get("bread_box_lid", BreadArt::BreadBoxLid);
}
SpritePtr ArtKit::BreadCrumb() {
    return Get("bread_crumb", BreadArt::Crumb);
}

SpritePtr ArtKit::MazeWall(int joins) {
    return Get(Key("maze_wall", joins), [joins] { return MazeArt::Wall(joins); });
}
SpritePtr ArtKit::MazeDoor() {
    return Get("maze_door", MazeArt::Door);
}
SpritePtr ArtKit::MazeArrow(ArrowSide side) {
    return Get(Key("maze_arrow", I(side)), [side] { return MazeArt::Arrow(side); });
}
SpritePtr ArtKit::MazePellet(bool power) {
    return Get(Key("pellet", power), power ? MazeArt::PowerPellet : MazeArt::Pellet);
}
SpritePtr ArtKit::Ghost(GhostColor c, bool right) {
    return Get(Key("ghost", I(c), right), [c, right] { return MazeArt::Ghost(c, right); });
}
SpritePtr ArtKit::FrightenedGhost(bool f) {
    return Get(Key("fright", f), [f] { return MazeArt::FrightenedGhost(f); });
}
SpritePtr ArtKit::GhostEyes(bool right) {
    return Get(Key("eyes", right), [right] { return MazeArt::GhostEyes(right); });
}
SpritePtr ArtKit::Platform(PlatformKind k) {
    return Get(Key("platform", I(k)), [k] { return JumpArt::Platform(k); });
}
SpritePtr ArtKit::JumpEnemy() {
    return Get("jump_enemy", JumpArt::Enemy);
}
SpritePtr ArtKit::JumpShot() {
    return Get("jump_shot", JumpArt::Shot);
}
SpritePtr ArtKit::Trampoline() {
    return Get("jump_trampoline", JumpArt::Trampoline);
}
// Variants of equal parity share an entry: 1 and 3 both map to "jump_cloud/1/0". The recipe gets
// the variant of whoever asked first, so JumpArt::Cloud must draw the same for all variants of one
// parity.
SpritePtr ArtKit::JumpCloud(int variant) {
    return Get(Key("jump_cloud", variant % 2), [variant] { return JumpArt::Cloud(variant); });
}
// Cut from the kit's own breaking platform, which the first request therefore caches too. The
// recipe looks that platform up again when it paints for real, so this sprite needs the kit alive
// and its painting on the main thread, unlike those whose recipes leave the cache alone.
SpritePtr ArtKit::BrokenPlatformHalf(bool right) {
    return Get(Key("platform_half", right),
               [this, right] { return JumpArt::Half(*Platform(PlatformKind::Breaking), right); });
}
SpritePtr ArtKit::Car(int c) {
    return Get(Key("car", c), [c] { return RunnerArt::Car(c); });
}
SpritePtr ArtKit::Road() {
    return Get("road", RunnerArt::Road);
}
SpritePtr ArtKit::RunnerEarth() {
    return Get("runner_earth", RunnerArt::Earth);
}
SpritePtr ArtKit::Bird(bool up) {
    return Get(Key("bird", up), [up] { return BirdArt::Bird(up); });
}
SpritePtr ArtKit::PipeBody() {
    return Get("pipe_body", BirdArt::PipeBody);
}
SpritePtr ArtKit::PipeCap() {
    return Get("pipe_cap", BirdArt::PipeCap);
}
SpritePtr ArtKit::BirdGround() {
    return Get("bird_ground", BirdArt::Ground);
}
SpritePtr ArtKit::BirdWing(bool up) {
    return Get(Key("bird_wing", up), [up] { return BirdArt::Wing(up); });
}
SpritePtr ArtKit::BirdClouds() {
    return Get("bird_clouds", BirdArt::Clouds);
}
SpritePtr ArtKit::BirdHills() {
    return Get("bird_hills", BirdArt::Hills);
}
SpritePtr ArtKit::Paddle(bool player) {
    return Get(Key("paddle", player), [player] { return PongArt::Paddle(player); });
}
SpritePtr ArtKit::PongBall() {
    return Get("pong_ball", PongArt::Ball);
}
SpritePtr ArtKit::PongCentreLine() {
    return Get("pong_line", PongArt::CentreLine);
}

// A value given to SetPaintsAhead wins over the headless check; resetting it to nullopt brings the
// check back.
bool ArtKit::paintsAhead() const {
    return paintsAhead_.value_or(!zv::Application::isHeadless());
}

// The whole list becomes a single job, painted in order by one worker. Painted sprites are dropped
// first, so a list with nothing left to do costs no job and does not count as pending.
void ArtKit::Prepare(std::vector<SpritePtr> sprites) {
    std::erase_if(sprites, [](const SpritePtr& s) { return s->texture->IsPainted(); });
    if (sprites.empty() || !paintsAhead()) return;
    // Counted before the job is handed over, so pending() covers jobs still waiting for a worker.
    // The callback holds its own share of the counter and does not need the kit.
    ++*pending_;
    zv::RunInBackground(
        [sprites = std::move(sprites)] {
            // Asking for the pixels is what makes a deferred texture run its recipe; the result
            // itself is not needed here.
            for (const SpritePtr& s : sprites) s->texture->Pixels();
        },
        [pending = pending_] { --*pending; }, zv::JobKind::Discardable);
}

// Returns early so that not even the dry runs happen when nothing would be painted ahead. A
// separate Prepare call for each portrait lets several workers share the list, where one call
// would queue it all behind a single worker.
void ArtKit::PreparePortraits(const std::vector<PortraitRequest>& requests) {
    if (!paintsAhead()) return;
    for (const PortraitRequest& r : requests) Prepare({Portrait(r)});
}

// Each inner list is one unit of work for one thread: small pictures are bundled, costly ones
// stand alone. Here add appends to the last list, so emplace_back starts the next unit. With
// kCaseColorCount colours the result has kCaseColorCount + 11 lists.
std::vector<std::vector<SpritePtr>> ArtKit::CommonGroups() {
    std::vector<std::vector<SpritePtr>> groups(1);
    auto add = [&groups](SpritePtr s) { groups.back().push_back(std::move(s)); };
    // Counts on the colours running from 0 without gaps and on Grey being the last; one added
    // after it would be left out here and in the round buttons below.
    for (int c = 0; c <= I(ButtonColor::Grey); ++c)
        add(Button(static_cast<ButtonColor>(c))), add(SliderFill(static_cast<ButtonColor>(c)));
    for (PanelStyle s : {PanelStyle::Light, PanelStyle::Dark, PanelStyle::Blue}) add(Panel(s));
    for (SpritePtr s : {WhiteBox(), WhiteCircle(), InputField(), SliderTrack(), SliderHandle(), ToggleBox(),
                        ToggleCheck(), SelectionFrame()})
        add(std::move(s));
    groups.emplace_back();
    for (int c = 0; c <= I(ButtonColor::Grey); ++c) add(RoundButton(static_cast<ButtonColor>(c)));
    for (int i = 0; i < kIconCount; ++i) add(IconSprite(static_cast<Icon>(i)));
    groups.emplace_back();
    for (SpritePtr s : {Coin(), Gem(), Ticket()}) add(std::move(s));
    for (int l = 0; l < 4; ++l) add(GemPile(l)), add(CoinPile(l));
    for (int c = 0; c < kCaseColorCount; ++c) {
        groups.emplace_back();
        add(Case(static_cast<CaseColor>(c), false)), add(Case(static_cast<CaseColor>(c), true));
    }
    // A list for each backdrop, so four threads can paint them side by side. Backdrops start at
    // rarity 1, while the glows below include 0.
    for (int r = 1; r <= 4; ++r) groups.push_back({RarityBackdrop(static_cast<Rarity>(r))});
    // What the main menu shows on entering: the default ground, the news banners, the rarity
    // glows, the avatars, and the calendar's and the gift's pictures, so its first frame paints
    // nothing.
    groups.push_back({Background(0)});
    groups.emplace_back();
    for (int i = 0; i < NewsArt::kCount; ++i) add(News(i));
    groups.emplace_back();
    for (int r = 0; r <= 4; ++r) add(RarityGlow(static_cast<Rarity>(r)));
    for (int i = 0; i < AvatarArt::kCount; ++i) add(Avatar(i));
    groups.push_back({Calendar(), Gift(), Snowflake(), FirTree()});
    return groups;
}

// Paints whatever paintsAhead says. The lists are built before the loop because building them
// fills the cache; the threads then only read them, each index taking one list.
void ArtKit::MakeCommonSprites() {
    const auto groups = CommonGroups();
    zv::ParallelFor(groups.size(), [&groups](size_t g) {
        for (const SpritePtr& s : groups[g]) s->texture->Pixels();
    });
}

// One job per list. When the kit does not paint ahead, this still fills the cache with unpainted
// sprites, and Prepare drops the jobs.
void ArtKit::PrepareCommonSprites() {
    for (auto& group : CommonGroups()) Prepare(std::move(group));
}

}  // namespace game::art
