/*
 * Paints the maze game's tiles, pellets, ghosts and pad arrows. The helpers at the top build
 * shapes, colours and names, and the public methods fill them onto a fresh canvas from back to
 * front before MakeSprite names the result. The ghost pictures share one canvas size and the same
 * body and eye helpers, so their parts stay in place when one sprite replaces another. Wall tiles
 * depend on each other in another way: their shapes run past the canvas so that neighbours meet
 * without a seam.
 */
#include "game/art/MazeArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

#include <string>
#include <vector>

namespace game::art {

namespace {

// Dome head, straight sides, three round feet.
Shape GhostBody() {
    // In pixels of the 96 × 96 ghost canvas: the circle and the rectangle both span x 16 to 80, so
    // the sides run straight down from the dome.
    const Shape dome = Shape::Circle({48, 40}, 32).Union(Shape::Rect(16, 40, 64, 34));
    // The feet are 21 wide and 21.5 apart, so together they fill the same span, x 16 to 80.
    Shape feet = Shape::Circle({26.5f, 74}, 10.5f)
                     .Union(Shape::Circle({48, 74}, 10.5f))
                     .Union(Shape::Circle({69.5f, 74}, 10.5f));
    return dome.Union(feet).Subtract(Shape::Circle({37, 86}, 5)).Subtract(Shape::Circle({59, 86}, 5));
}

void Eyes(PixelCanvas& canvas, bool right, Color pupil) {
    // The whites move by 0.4 of this and the pupils by 0.75. Looking right, that is 2.4 and 4.5
    // pixels, so the pupil shifts within the white and still stays inside it.
    const float look = right ? 6.0f : -6.0f;
    for (float x : {36.0f, 60.0f}) {
        const Shape white = Shape::Ellipse({x + look * 0.4f, 40}, {9, 11});
        canvas.Fill(white.Inflated(2.5f), Palette::Ink);
        canvas.Fill(white, Palette::White);
        canvas.Fill(Shape::Circle({x + look * 0.75f, 42}, 5), pupil);
        // The glint sits to the upper left of the pupil whichever way the ghost looks, as if the
        // light stayed put.
        canvas.Fill(Shape::Circle({x + look * 0.75f - 1.5f, 40}, 1.6f), Palette::White);
    }
}

Color BodyOf(GhostColor c) {
    switch (c) {
        case GhostColor::Green:
            return Palette::Green;
        case GhostColor::Blue:
            return Palette::Sky;
        case GhostColor::Yellow:
            return Palette::Yellow;
        case GhostColor::Purple:
            return Palette::Purple;
    }
    // Reached only by a value outside the four enumerators.
    return Palette::Green;
}

const char* NameOf(GhostColor c) {
    // Indexed by the enum's value, so the order must follow GhostColor, and a new colour needs an
    // entry here as well as a case in BodyOf.
    static const char* const kNames[] = {"green", "blue", "yellow", "purple"};
    return kNames[static_cast<int>(c)];
}

constexpr Color kWallLine = Color::Hex(0x5EA8FF);
constexpr Color kWallBody = Color::Hex(0x1E2A66);

// The tile's wall: a rounded block inset from its open sides, with arms reaching past the tile's
// edge towards joined neighbours (so the seams vanish) and the inner corners filled only where the
// diagonal tile is wall too.
Shape WallShape(int joins) {
    constexpr float n = MazeArt::kWallTile;
    constexpr float inset = 9.0f;
    constexpr float reach = 20.0f;  // how far an arm runs past the tile's edge
    const bool up = joins & WallJoins::kUp, down = joins & WallJoins::kDown;
    const bool left = joins & WallJoins::kLeft, right = joins & WallJoins::kRight;
    // With no joins this is the whole wall: a block from 9 to 55 on both axes.
    Shape shape = Shape::RoundedRect(inset, inset, n - 2 * inset, n - 2 * inset, 14);
    const float lo = inset, hi = n - inset;
    // The upward arm runs from y -20 to the middle at 32. Its far end, with the outline Wall draws
    // along it, falls outside the canvas, so the picture shows an open edge there.
    if (up) shape = shape.Union(Shape::Rect(lo, -reach, hi - lo, n / 2 + reach));
    if (down) shape = shape.Union(Shape::Rect(lo, n / 2, hi - lo, n / 2 + reach));
    if (left) shape = shape.Union(Shape::Rect(-reach, lo, n / 2 + reach, hi - lo));
    if (right) shape = shape.Union(Shape::Rect(n / 2, lo, n / 2 + reach, hi - lo));
    // A corner square is added only if both sides next to it are joined and the diagonal bit is
    // set. Up, left and up-left (1 + 4 + 16 = 21) fill the quadrant from -20 to 32; with 5 the
    // corner stays notched, and with 16 alone nothing is added.
    const struct {
        bool joined;
        int diagonal;
        float x, y;  // the corner's square
    } corners[] = {{up && left, WallJoins::kUpLeft, -reach, -reach},
                   {up && right, WallJoins::kUpRight, n / 2, -reach},
                   {down && left, WallJoins::kDownLeft, -reach, n / 2},
                   {down && right, WallJoins::kDownRight, n / 2, n / 2}};
    for (const auto& c : corners)
        if (c.joined && (joins & c.diagonal))
            shape = shape.Union(Shape::Rect(c.x, c.y, n / 2 + reach, n / 2 + reach));
    return shape;
}

Shape ArrowShape(ArrowSide side, float size) {
    // For a size of 160 the centre is 80 and one unit is 32 pixels, so the upward tip at -1.2
    // lands at y 41.6.
    const float c = size / 2;
    const float s = size * 0.2f;
    // Pointing up, then turned.
    std::vector<zv::Vector2> points{{0, -1.2f},     {1.1f, 0.1f},   {0.42f, 0.1f}, {0.42f, 1.0f},
                                    {-0.42f, 1.0f}, {-0.42f, 0.1f}, {-1.1f, 0.1f}};
    for (zv::Vector2& p : points) {
        zv::Vector2 q = p;
        if (side == ArrowSide::Down) q = {p.x, -p.y};
        // Swapping x and y mirrors the arrow as well as turning it, which doesn't show because it
        // is symmetric about its axis. Each case starts from the unturned point, and Up keeps it
        // as it is.
        if (side == ArrowSide::Left) q = {p.y, p.x};
        if (side == ArrowSide::Right) q = {-p.y, p.x};
        p = {c + q.x * s, c + q.y * s};
    }
    return Shape::Polygon(points).Inflated(3);
}

}  // namespace

std::shared_ptr<zv::Sprite> MazeArt::Wall(int joins) {
    PixelCanvas canvas(kWallTile, kWallTile);
    const Shape block = WallShape(joins);
    // The soft glow goes first, so the body covers all but its outer fringe; the bright outline
    // and the faint inner line must follow the body to stay visible.
    canvas.Fill(block.Inflated(3), kWallLine.WithAlpha(0.3f), {.feather = 6});
    canvas.Fill(block, kWallBody);
    canvas.Fill(block.Border(5), kWallLine);
    canvas.Fill(block.Inflated(-7).Border(1.5f), Color::Hex(0x9CCBFF, 0.45f));
    return MakeSprite(canvas, "maze_wall_" + std::to_string(joins));
}

std::shared_ptr<zv::Sprite> MazeArt::Door() {
    PixelCanvas canvas(kWallTile, kWallTile);
    // The bar spans the full tile width, from y 26 to 38, so it reaches the tiles on both sides.
    const Shape bar = Shape::RoundedRect(0, kWallTile / 2 - 6, kWallTile, 12, 6);
    canvas.Fill(bar.Inflated(3), Palette::Pink.WithAlpha(0.35f), {.feather = 5});
    canvas.Fill(bar, Palette::Pink);
    canvas.Fill(Shape::RoundedRect(4, kWallTile / 2 - 3, kWallTile - 8, 3, 1.5f), Color(1, 1, 1, 0.5f));
    return MakeSprite(canvas, "maze_door");
}

std::shared_ptr<zv::Sprite> MazeArt::Pellet() {
    PixelCanvas canvas(16, 16);
    canvas.Fill(Shape::Circle({8, 8}, 4.5f), Palette::Cream);
    return MakeSprite(canvas, "maze_pellet");
}

std::shared_ptr<zv::Sprite> MazeArt::PowerPellet() {
    PixelCanvas canvas(40, 40);
    // The halo fades to zero alpha at radius 18, within the canvas's half-width of 20, so it isn't
    // cut off at the edge.
    canvas.Fill(Shape::Circle({20, 20}, 18),
                zv::Paint::Radial({20, 20}, 18, Color::Hex(0xFFF3A0, 0.8f), Color::Hex(0xFFD83F, 0)));
    canvas.Fill(Shape::Circle({20, 20}, 10), Palette::Yellow);
    canvas.Fill(Shape::Circle({17, 17}, 3.5f), Color(1, 1, 1, 0.8f));
    return MakeSprite(canvas, "maze_power_pellet");
}

std::shared_ptr<zv::Sprite> MazeArt::Ghost(GhostColor color, bool facingRight) {
    PixelCanvas canvas(96, 96);
    Cartoon::Bold(canvas, GhostBody(), BodyOf(color), {.outline = 4, .shadowDrop = 3, .shadowBlur = 5});
    Eyes(canvas, facingRight, Palette::Navy);
    return MakeSprite(canvas, std::string("ghost_") + NameOf(color) + (facingRight ? "_right" : "_left"));
}

std::shared_ptr<zv::Sprite> MazeArt::FrightenedGhost(bool flashing) {
    PixelCanvas canvas(96, 96);
    // Flashing changes both colours together, which keeps the face readable: red on white instead
    // of cream on blue.
    const Color body = flashing ? Palette::White : Color::Hex(0x3D5BFF);
    const Color face = flashing ? Palette::Red : Palette::Cream;
    Cartoon::Bold(canvas, GhostBody(), body, {.outline = 4, .shadowDrop = 3, .shadowBlur = 5});
    for (float x : {37.0f, 59.0f}) canvas.Fill(Shape::Circle({x, 40}, 5), face);
    canvas.Fill(Shape::Polyline(
                    {{28, 60}, {34, 55}, {40, 60}, {46, 55}, {52, 60}, {58, 55}, {64, 60}, {68, 57}}, 3.5f),
                face);
    return MakeSprite(canvas, flashing ? "ghost_frightened_flash" : "ghost_frightened");
}

std::shared_ptr<zv::Sprite> MazeArt::Arrow(ArrowSide side) {
    constexpr float kSize = 160;
    PixelCanvas canvas(160, 160);
    const Shape face = Shape::Circle({kSize / 2, kSize / 2}, 70);
    Cartoon::Bold(canvas, face, Palette::InkSoft, {.outline = 5, .shadowDrop = 5, .shadowBlur = 8});
    const Shape arrow = ArrowShape(side, kSize);
    // The ink copy is 5 pixels larger all round and lies under the white one, leaving a dark rim.
    canvas.Fill(arrow.Inflated(5), Palette::Ink);
    canvas.Fill(arrow, Palette::White);
    // The order must follow ArrowSide, whose value is the index.
    static const char* const kNames[] = {"up", "down", "left", "right"};
    return MakeSprite(canvas, std::string("maze_arrow_") + kNames[static_cast<int>(side)]);
}

std::shared_ptr<zv::Sprite> MazeArt::GhostEyes(bool facingRight) {
    PixelCanvas canvas(96, 96);
    Eyes(canvas, facingRight, Palette::Blue);
    return MakeSprite(canvas, facingRight ? "ghost_eyes_right" : "ghost_eyes_left");
}

}  // namespace game::art
