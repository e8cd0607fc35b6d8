#include "game/art/MazeArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

#include <string>

namespace game::art {

namespace {

// Dome head, straight sides, three round feet.
Shape GhostBody() {
    const Shape dome = Shape::Circle({48, 40}, 32).Union(Shape::Rect(16, 40, 64, 34));
    Shape feet = Shape::Circle({26.5f, 74}, 10.5f)
                     .Union(Shape::Circle({48, 74}, 10.5f))
                     .Union(Shape::Circle({69.5f, 74}, 10.5f));
    return dome.Union(feet).Subtract(Shape::Circle({37, 86}, 5)).Subtract(Shape::Circle({59, 86}, 5));
}

void Eyes(PixelCanvas& canvas, bool right, Color pupil) {
    const float look = right ? 6.0f : -6.0f;
    for (float x : {36.0f, 60.0f}) {
        const Shape white = Shape::Ellipse({x + look * 0.4f, 40}, {9, 11});
        canvas.Fill(white.Inflated(2.5f), Palette::Ink);
        canvas.Fill(white, Palette::White);
        canvas.Fill(Shape::Circle({x + look * 0.75f, 42}, 5), pupil);
        canvas.Fill(Shape::Circle({x + look * 0.75f - 1.5f, 40}, 1.6f), Palette::White);
    }
}

Color BodyOf(GhostColor c) {
    switch (c) {
        case GhostColor::Red:
            return Palette::Red;
        case GhostColor::Pink:
            return Palette::Pink;
        case GhostColor::Cyan:
            return Color::Hex(0x45D8FF);
        case GhostColor::Orange:
            return Palette::Orange;
    }
    return Palette::Red;
}

const char* NameOf(GhostColor c) {
    static const char* const kNames[] = {"red", "pink", "cyan", "orange"};
    return kNames[static_cast<int>(c)];
}

}  // namespace

std::shared_ptr<zv::Sprite> MazeArt::Wall() {
    PixelCanvas canvas(48, 48);
    const Shape block = Shape::RoundedRect(4, 4, 40, 40, 11);
    canvas.Fill(block.Inflated(3), Color::Hex(0x5EA8FF, 0.35f), {.feather = 5});
    canvas.Fill(block, Palette::Navy);
    canvas.Fill(block.Border(4), Color::Hex(0x5EA8FF));
    canvas.Fill(block.Inflated(-5).Border(1.5f), Color::Hex(0x9CCBFF, 0.6f));
    return MakeSprite(canvas, "maze_wall", {16, 16, 16, 16});
}

std::shared_ptr<zv::Sprite> MazeArt::Pellet() {
    PixelCanvas canvas(16, 16);
    canvas.Fill(Shape::Circle({8, 8}, 4.5f), Palette::Cream);
    return MakeSprite(canvas, "maze_pellet");
}

std::shared_ptr<zv::Sprite> MazeArt::PowerPellet() {
    PixelCanvas canvas(40, 40);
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
    const Color body = flashing ? Palette::White : Color::Hex(0x3D5BFF);
    const Color face = flashing ? Palette::Red : Palette::Cream;
    Cartoon::Bold(canvas, GhostBody(), body, {.outline = 4, .shadowDrop = 3, .shadowBlur = 5});
    for (float x : {37.0f, 59.0f}) canvas.Fill(Shape::Circle({x, 40}, 5), face);
    canvas.Fill(Shape::Polyline(
                    {{28, 60}, {34, 55}, {40, 60}, {46, 55}, {52, 60}, {58, 55}, {64, 60}, {68, 57}}, 3.5f),
                face);
    return MakeSprite(canvas, flashing ? "ghost_frightened_flash" : "ghost_frightened");
}

std::shared_ptr<zv::Sprite> MazeArt::GhostEyes(bool facingRight) {
    PixelCanvas canvas(96, 96);
    Eyes(canvas, facingRight, Palette::Blue);
    return MakeSprite(canvas, facingRight ? "ghost_eyes_right" : "ghost_eyes_left");
}

}  // namespace game::art
