/*
 * Paints the cheeks, eyes and mouth of a character, picking a drawing for eyes and mouth from the
 * numbers in the look. Paint places the mouth relative to the eyes, lays down the blush, then
 * calls Eyes and Mouth, so the features cover the cheeks. Nothing is kept between calls: the
 * canvas holds the result, and the order of fills decides what lies on top. Positions are in head
 * units with y growing downwards, and the grid turns them into pixels.
 */
#include "game/art/CharacterFace.h"
#include "game/art/ArtTypes.h"

#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

#include <cmath>
#include <vector>

namespace game::art {

namespace {

// A white eye with an ink rim and a pupil that looks towards `look`, with a catch-light.
void RoundEye(zv::PixelCanvas& canvas, const ArtGrid& g, float x, float y, float r, float gaze,
              float pupil = 0.55f) {
    const Shape white = g.Ellipse(x, y, r, r * 1.12f);
    // The rim is a larger copy of the white painted underneath it, so it must come first. Inflated
    // works on the finished shape and takes pixels, hence the conversion through g.L.
    canvas.Fill(white.Inflated(g.L(0.05f)), Palette::Ink);
    canvas.Fill(white, Palette::White);
    // The pupil moves at most 0.3 of the radius sideways. With gaze 1 and the default pupil its
    // edge reaches 0.3 + 0.55 = 0.85 r; with the shiny eye's 0.68 it reaches 0.98 r, close enough
    // to the rim to need the clip.
    const float px = x + gaze * r * 0.3f, py = y + r * 0.12f;
    canvas.Fill(g.Circle(px, py, r * pupil), Palette::Ink, {.clip = &white});
    // The catch-light is placed from the pupil's centre, so it follows the gaze but stays up and
    // to the left of it.
    canvas.Fill(g.Circle(px - r * 0.2f, py - r * 0.22f, r * pupil * 0.35f), Palette::White, {.clip = &white});
}

void Brows(zv::PixelCanvas& canvas, const ArtGrid& g, float dx, float y, float slant) {
    // The sign flips x only, so both brows keep the same heights and mirror each other.
    for (float s : {-1.0f, 1.0f})
        canvas.Fill(g.Line({{s * (dx + 0.18f), y - slant}, {s * (dx - 0.16f), y + slant}}, 0.09f),
                    Palette::Ink);
}

// Points along a circular arc from angle a0 to a1 (degrees, 0 = right, 90 = down).
std::vector<Vector2> Arc(const ArtGrid& g, float cx, float cy, float r, float a0, float a1) {
    std::vector<Vector2> points;
    // Thirteen points make twelve straight pieces. As y grows downwards, a sweep such as 30 to 150
    // degrees passes its lowest point at 90, which gives a smile. The points are already in
    // pixels, so callers must give the line width in pixels too.
    for (int i = 0; i <= 12; ++i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / 12.0f) * 3.14159265f / 180.0f;
        points.push_back(g.P(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
    return points;
}

}  // namespace

void CharacterFace::Eyes(zv::PixelCanvas& canvas, const CharacterLook& look, const ArtGrid& g, float y) {
    // Silhouette 8 has its own fixed eye distance and ignores the look's spacing.
    const float dx = look.silhouette == 8 ? 0.55f : look.eyeSpacing;
    const float r = 0.2f * look.eyeSize;
    switch (look.eyes) {
        case 1:  // big and shiny
            // The centres move out by 0.04 to make room for the larger eyes. At the tightest
            // values ForId asks for, spacing 0.3 and size 1.2, they sit at 0.34 with a radius of
            // 0.312, so the whites do not meet.
            for (float s : {-1.0f, 1.0f})
                RoundEye(canvas, g, s * (dx + 0.04f), y, r * 1.3f, look.gaze, 0.68f);
            break;
        case 2:  // one big eye
            RoundEye(canvas, g, 0, y - 0.02f, r * 1.7f, look.gaze);
            break;
        case 3:  // sleepy: lids down to the middle
            for (float s : {-1.0f, 1.0f}) {
                RoundEye(canvas, g, s * dx, y, r, look.gaze);
                // The lid is 0.06 larger than the white all round, enough to hide the 0.05 ink
                // rim. The box ends at y, so only the upper half of the eye is covered.
                const Shape lid = g.Ellipse(s * dx, y, r + 0.06f, r * 1.12f + 0.06f)
                                      .Intersect(g.Box(s * dx - 0.4f, y - 0.5f, 0.8f, 0.5f, 0));
                canvas.Fill(lid, Cartoon::Darker(look.body, 0.1f));
                // Drawn last, this line gives the straight lower edge of the lid its ink.
                canvas.Fill(g.Line({{s * dx - r, y}, {s * dx + r, y}}, 0.07f), Palette::Ink);
            }
            break;
        case 4:  // cross
            for (float s : {-1.0f, 1.0f}) RoundEye(canvas, g, s * dx, y, r, look.gaze);
            Brows(canvas, g, dx, y - r - 0.14f, -0.07f);
            break;
        case 5: {  // sunglasses
            const Shape lenses = g.Box(-dx - 0.3f, y - 0.17f, 0.6f, 0.36f, 0.16f)
                                     .Union(g.Box(dx - 0.3f, y - 0.17f, 0.6f, 0.36f, 0.16f));
            // Lenses and bridge are joined before growing, so they share one ink outline. The
            // lenses are then painted over it, which leaves the bridge as plain ink.
            canvas.Fill(lenses.Union(g.Box(-dx, y - 0.1f, 2 * dx, 0.08f, 0.03f)).Inflated(g.L(0.04f)),
                        Palette::Ink);
            canvas.Fill(lenses, zv::Paint::Linear(g.P(0, y - 0.17f), g.P(0, y + 0.19f), Palette::InkSoft,
                                                  Palette::Ink));
            for (float s : {-1.0f, 1.0f})
                canvas.Fill(g.Line({{s * dx - 0.16f, y - 0.04f}, {s * dx - 0.04f, y - 0.12f}}, 0.06f),
                            Color(1, 1, 1, 0.7f));
            break;
        }
        case 6:  // three
            for (float s : {-1.0f, 1.0f})
                RoundEye(canvas, g, s * (dx + 0.05f), y + 0.05f, r * 0.85f, look.gaze);
            // The middle eye is raised and painted last, so it lies over the other two where they
            // touch.
            RoundEye(canvas, g, 0, y - 0.28f, r * 0.85f, look.gaze);
            break;
        case 7:  // small dots with happy brows
            for (float s : {-1.0f, 1.0f}) {
                canvas.Fill(g.Ellipse(s * dx, y, 0.08f, 0.12f), Palette::Ink);
                canvas.Fill(g.Circle(s * dx - 0.025f, y - 0.04f, 0.025f), Palette::White);
            }
            Brows(canvas, g, dx, y - 0.26f, 0.03f);
            break;
        default:
            for (float s : {-1.0f, 1.0f}) RoundEye(canvas, g, s * dx, y, r, look.gaze);
            break;
    }
}

void CharacterFace::Mouth(zv::PixelCanvas& canvas, const CharacterLook& look, const ArtGrid& g, float y) {
    const float lineW = 0.08f;
    switch (look.mouth) {
        case 1: {  // open laugh with a tongue
            // The box starts just above y and cuts off the upper half of the ellipse, leaving a
            // flat upper lip.
            const Shape mouth =
                g.Ellipse(0, y, 0.3f, 0.24f).Intersect(g.Box(-0.4f, y - 0.02f, 0.8f, 0.4f, 0));
            canvas.Fill(mouth.Inflated(g.L(0.04f)), Palette::Ink);
            canvas.Fill(mouth, look.Tint(Color::Hex(0x7A1F3D)));
            // The tongue reaches down to y + 0.3 while the mouth ends at y + 0.24; the clip trims
            // it to the opening.
            canvas.Fill(g.Ellipse(0.02f, y + 0.2f, 0.16f, 0.1f), look.Tint(Palette::Red), {.clip = &mouth});
            break;
        }
        case 2: {  // toothy grin
            const Shape grin = g.Box(-0.32f, y - 0.06f, 0.64f, 0.2f, 0.1f);
            canvas.Fill(grin.Inflated(g.L(0.045f)), Palette::Ink);
            canvas.Fill(grin, Palette::White);
            // The two strokes split the 0.64 width into three nearly equal teeth.
            for (float x : {-0.11f, 0.11f})
                canvas.Fill(g.Box(x - 0.015f, y - 0.06f, 0.03f, 0.2f, 0), Palette::Ink.WithAlpha(0.7f),
                            {.clip = &grin});
            // This bar is centred on y + 0.04, the middle of a grin that runs from y - 0.06 to y +
            // 0.14.
            canvas.Fill(g.Box(-0.32f, y + 0.025f, 0.64f, 0.03f, 0), Palette::Ink.WithAlpha(0.7f),
                        {.clip = &grin});
            break;
        }
        case 3:  // smile with fangs
            canvas.Fill(Shape::Polyline(Arc(g, 0, y - 0.2f, 0.26f, 30, 150), g.L(lineW)), Palette::Ink);
            // The fangs' upper corners follow the lip: at x = 0.16 and 0.06 the arc lies at about
            // y + 0.005 and y + 0.053. Painting them after the arc makes them hang in front of it.
            for (float s : {-1.0f, 1.0f})
                canvas.Fill(g.Poly({{s * 0.16f, y + 0.02f}, {s * 0.06f, y + 0.05f}, {s * 0.12f, y + 0.18f}})
                                .Inflated(g.L(0.015f)),
                            Palette::White);
            break;
        case 4:  // surprised "o"
            canvas.Fill(g.Ellipse(0, y + 0.02f, 0.11f, 0.14f).Inflated(g.L(0.04f)), Palette::Ink);
            canvas.Fill(g.Ellipse(0, y + 0.02f, 0.11f, 0.14f), look.Tint(Color::Hex(0x7A1F3D)));
            break;
        case 5:  // wobbly
            canvas.Fill(
                g.Line({{-0.26f, y}, {-0.13f, y - 0.06f}, {0, y}, {0.13f, y - 0.06f}, {0.26f, y}}, lineW),
                Palette::Ink);
            break;
        case 6:  // moustache
            canvas.Fill(Shape::Polyline(Arc(g, 0, y - 0.1f, 0.14f, 40, 140), g.L(0.06f)), Palette::Ink);
            // Each half is turned about its own centre, in opposite directions. They are wide
            // enough to overlap in the middle, so no gap shows.
            for (float s : {-1.0f, 1.0f})
                canvas.Fill(g.Ellipse(s * 0.17f, y - 0.1f, 0.19f, 0.085f)
                                .Rotated(s * -12.0f, g.P(s * 0.17f, y - 0.1f)),
                            Cartoon::Darker(look.accent, 0.3f));
            break;
        case 7: {  // beak
            // The first growth belongs to the beak itself; the second, below, adds the ink rim
            // around that larger shape.
            const Shape beak =
                g.Poly({{-0.24f, y - 0.12f}, {0.24f, y - 0.12f}, {0, y + 0.16f}}).Inflated(g.L(0.05f));
            canvas.Fill(beak.Inflated(g.L(0.05f)), Palette::Ink);
            Cartoon::Lit(canvas, beak, look.Tint(Palette::Orange), {.gloss = false});
            break;
        }
        default:  // plain smile
            canvas.Fill(Shape::Polyline(Arc(g, 0, y - 0.22f, 0.28f, 35, 145), g.L(lineW)), Palette::Ink);
            break;
    }
}

void CharacterFace::Paint(zv::PixelCanvas& canvas, const CharacterLook& look, const ArtGrid& g,
                          float eyeLine) {
    // The mouth normally hangs half a head radius below the eyes. Silhouette 8 fixes it at 0.3,
    // whatever the eye line.
    const float mouthY = look.silhouette == 8 ? 0.3f : eyeLine + 0.5f;
    if (look.blush)
        for (float s : {-1.0f, 1.0f})
            canvas.Fill(g.Ellipse(s * (look.eyeSpacing + 0.22f), eyeLine + 0.34f, 0.16f, 0.09f),
                        look.Tint(Palette::Pink).WithAlpha(0.6f), {.feather = g.L(0.08f)});
    Eyes(canvas, look, g, eyeLine);
    Mouth(canvas, look, g, mouthY);
}

}  // namespace game::art
