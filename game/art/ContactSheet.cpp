/*
 * Collects the art kit's pictures into named groups and lays a list of sprites out on one
 * checkered sheet. WholeKit asks the kit for the pictures group by group and gives each group a
 * column count; Build takes a list and a column count and returns the finished texture. The two
 * are separate steps, so a caller passes a group's sprites and columns on to Build itself.
 */
#include "game/art/ContactSheet.h"

#include "engine/render/PixelCanvas.h"
#include "game/art/ArtKit.h"
#include "game/art/AvatarArt.h"
#include "game/art/BackgroundArt.h"
#include "game/art/NewsArt.h"
#include "game/art/RunnerArt.h"

#include <algorithm>
#include <cmath>

namespace game::art {

namespace {

using Sprites = ContactSheet::Sprites;

Sprites Interface(ArtKit& k) {
    Sprites s;
    // The loop casts every number from 0 up to Grey, so it relies on Grey being the last colour
    // and on the values having no gaps. A colour added after Grey would not show up.
    for (int c = 0; c <= static_cast<int>(ButtonColor::Grey); ++c)
        s.push_back(k.Button(static_cast<ButtonColor>(c)));
    for (int c = 0; c <= static_cast<int>(ButtonColor::Grey); ++c)
        s.push_back(k.RoundButton(static_cast<ButtonColor>(c)));
    for (PanelStyle p : {PanelStyle::Light, PanelStyle::Dark, PanelStyle::Blue}) s.push_back(k.Panel(p));
    // A braced list in a loop needs one common type, so each call here must return the same kind
    // of pointer.
    for (const auto& x :
         {k.WhiteBox(), k.WhiteCircle(), k.InputField(), k.SliderTrack(), k.SliderFill(ButtonColor::Green),
          k.SliderHandle(), k.ToggleBox(), k.ToggleCheck(), k.SelectionFrame()})
        s.push_back(x);
    for (int i = 0; i < kIconCount; ++i) s.push_back(k.IconSprite(static_cast<Icon>(i)));
    return s;
}

Sprites Items(ArtKit& k) {
    Sprites s{k.Coin(), k.Gem(), k.Ticket()};
    // The pile levels are a literal 0 to 3, so a further level must be added here by hand.
    for (int l = 0; l < 4; ++l) s.push_back(k.GemPile(l));
    for (int l = 0; l < 4; ++l) s.push_back(k.CoinPile(l));
    for (int c = 0; c < kCaseColorCount; ++c) {
        // Both states of a case are added in turn, so they end up next to each other in the list.
        s.push_back(k.Case(static_cast<CaseColor>(c), false));
        s.push_back(k.Case(static_cast<CaseColor>(c), true));
    }
    for (int i = 0; i < NewsArt::kCount; ++i) s.push_back(k.News(i));
    return s;
}

// The catalogue's ids, with the four rarities taking turns in runs of ten.
Sprites Portraits(ArtKit& k) {
    Sprites s;
    // Ids 0 to 9 get rarity 1, 10 to 19 get 2, and 40 starts again at 1. The last, 154, gives 1 +
    // 15 % 4 = 4. These are 155 portraits, which fill twelve rows at thirteen columns.
    for (int id = 0; id <= 154; ++id) s.push_back(k.Portrait(id, static_cast<Rarity>(1 + (id / 10) % 4)));
    return s;
}

Sprites Grounds(ArtKit& k) {
    Sprites s;
    for (int i = 0; i < AvatarArt::kCount; ++i) s.push_back(k.Avatar(i));
    for (int i = 0; i < BackgroundArt::kCount; ++i) s.push_back(k.Background(i));
    // Rarities count from 1 here, as in Portraits, so the loops run from 1 to 4 rather than from
    // 0.
    for (int r = 1; r <= 4; ++r) s.push_back(k.RarityBackdrop(static_cast<Rarity>(r)));
    for (int r = 1; r <= 4; ++r) s.push_back(k.RarityGlow(static_cast<Rarity>(r)));
    return s;
}

Sprites MiniGames(ArtKit& k) {
    using J = WallJoins;
    // The joins are bit flags combined with |. Only four walls are shown as samples: one alone, a
    // straight piece, a corner and a crossing with one diagonal filled in.
    Sprites s{k.MazeWall(0),
              k.MazeWall(J::kLeft | J::kRight),
              k.MazeWall(J::kDown | J::kRight),
              k.MazeWall(J::kUp | J::kDown | J::kLeft | J::kRight | J::kUpLeft),
              k.MazePellet(false),
              k.MazePellet(true),
              k.MazeArrow(ArrowSide::Up)};
    // Four colours with both values of the flag give eight ghosts, the pair of each colour side by
    // side.
    for (int g = 0; g < 4; ++g)
        for (bool right : {false, true}) s.push_back(k.Ghost(static_cast<GhostColor>(g), right));
    for (const auto& x : {k.FrightenedGhost(false), k.FrightenedGhost(true), k.GhostEyes(true)})
        s.push_back(x);
    for (int p = 0; p < 3; ++p) s.push_back(k.Platform(static_cast<PlatformKind>(p)));
    s.push_back(k.JumpEnemy());
    s.push_back(k.JumpShot());
    for (const auto& x : {k.Trampoline(), k.JumpCloud(0), k.JumpCloud(1)}) s.push_back(x);
    for (int c = 0; c < RunnerArt::kCarColors; ++c) s.push_back(k.Car(c));
    for (const auto& x : {k.Road(), k.RunnerEarth(), k.Bird(true), k.Bird(false), k.PipeBody(), k.PipeCap(),
                          k.BirdGround(), k.BirdWing(true), k.BirdWing(false), k.BirdClouds(), k.BirdHills(),
                          k.Paddle(true), k.Paddle(false), k.PongBall(), k.PongCentreLine(), k.Figure(9)})
        s.push_back(x);
    return s;
}

}  // namespace

std::vector<ContactSheet::Group> ContactSheet::WholeKit(ArtKit& kit) {
    // The number ending each entry is the group's column count, meant for Build.
    return {{"interface", Interface(kit), 8},
            {"items", Items(kit), 6},
            {"portraits", Portraits(kit), 13},
            {"grounds", Grounds(kit), 10},
            {"minigames", MiniGames(kit), 8}};
}

std::shared_ptr<zv::Texture> ContactSheet::Build(const Sprites& sprites, int columns, int cell) {
    constexpr int kGap = 12;
    constexpr float kTile = 16.0f;
    // An empty list counts as one cell. This keeps the limits of the clamp below in order and
    // yields a sheet with a single blank cell.
    const int count = std::max<int>(1, static_cast<int>(sprites.size()));
    columns = std::clamp(columns, 1, count);
    // Rounds up, so a part-filled last row still gets its space: 13 sprites in 5 columns give 17 /
    // 5 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    // Each cell brings one gap and the extra one closes the far edge: three columns of 160 make 3
    // * 172 + 12 = 528 pixels.
    zv::PixelCanvas sheet(columns * (cell + kGap) + kGap, rows * (cell + kGap) + kGap);
    sheet.Clear(zv::Color::Hex(0xD9DCE8));
    // Only every other tile is painted, over the cleared ground. Both x and y are multiples of the
    // tile size, so their sum divided by it is a whole number whose parity makes the checker.
    for (float y = 0; y < static_cast<float>(sheet.height()); y += kTile)
        for (float x = 0; x < static_cast<float>(sheet.width()); x += kTile)
            if (static_cast<int>((x + y) / kTile) % 2 == 0)
                sheet.Fill(zv::Shape::Rect(x, y, kTile, kTile), zv::Color::Hex(0xC9CCDA));
    const float size = static_cast<float>(cell);
    for (size_t i = 0; i < sprites.size(); ++i) {
        // Every sprite in the list must be non-null and hold a texture, as both are dereferenced
        // here.
        const zv::Texture& tex = *sprites[i]->texture;
        const float w = static_cast<float>(tex.width()), h = static_cast<float>(tex.height());
        // Capped at 1, so small sprites keep their size. A 320 by 200 picture in a 160 cell gets
        // 160 / 320 = 0.5.
        const float scale = std::min(1.0f, size / std::max(w, h));
        const float col = static_cast<float>(static_cast<int>(i) % columns),
                    row = static_cast<float>(static_cast<int>(i) / columns);
        // The last term centres the sprite in its cell. The 320 by 200 picture becomes 160 by 100,
        // so it moves down by (160 - 100) / 2 = 30.
        const float x = kGap + col * (size + kGap) + (size - w * scale) / 2;
        const float y = kGap + row * (size + kGap) + (size - h * scale) / 2;
        // Rounding puts the sprite's corner on a whole pixel, as centring an odd size would
        // otherwise leave it on a half.
        sheet.Draw(zv::PixelCanvas::FromTexture(tex), std::round(x), std::round(y), scale);
    }
    return sheet.ToTexture();
}

}  // namespace game::art
