/*
 * Lays one pattern over whatever the canvas already holds, mostly in translucent white. Paint
 * picks a helper by Pattern, and each helper takes its measures from the canvas's width and
 * height. The regular patterns run past the edges, so no bare margin is left. Bubbles, Clouds,
 * Stars and Confetti instead scatter their shapes with draws from the caller's generator, so
 * adding or reordering a draw changes everything drawn after it.
 */
#include "game/art/BackgroundPatterns.h"
#include "game/art/ArtTypes.h"

#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

#include <cmath>
#include <vector>

namespace game::art {

namespace {

// White at 16 per cent. Each shape is a fill of its own, so where two of them overlap the white
// builds up and looks brighter.
constexpr Color kLight = Color(1, 1, 1, 0.16f);

float W(const PixelCanvas& c) {
    return static_cast<float>(c.width());
}
float H(const PixelCanvas& c) {
    return static_cast<float>(c.height());
}

void Dots(PixelCanvas& c) {
    const float step = 40;
    bool odd = false;
    // Odd rows start half a step in: x runs 0, 40, 80 on one row and 20, 60, 100 on the next.
    // Going one step past the edge keeps the dots that the border cuts through.
    for (float y = 0; y < H(c) + step; y += step, odd = !odd)
        for (float x = odd ? step / 2 : 0; x < W(c) + step; x += step)
            c.Fill(Shape::Circle({x, y}, 6), kLight);
}

void Stripes(PixelCanvas& c) {
    // A stripe's foot lies 0.6 of the height to the left of its top, 384 pixels at a height of
    // 640. The tops must therefore run on past the right edge, or the lower right corner would
    // stay empty.
    for (float x = -H(c); x < W(c) + H(c); x += 64)
        c.Fill(Shape::Polygon({{x, 0}, {x + 26, 0}, {x + 26 - H(c) * 0.6f, H(c)}, {x - H(c) * 0.6f, H(c)}}),
               kLight);
}

void Rings(PixelCanvas& c) {
    const Vector2 centre{W(c) * 0.5f, H(c) * 0.32f};
    // Radii go 40, 96, 152 and so on up to 600 at a height of 640. The farthest corner of a 360 ×
    // 640 canvas is about 471 from the centre, so the rings reach every corner.
    for (float r = 40; r < H(c); r += 56) c.Fill(Shape::Circle(centre, r).Border(14), kLight);
}

void Bubbles(PixelCanvas& c, zv::Random& rng) {
    for (int i = 0; i < 26; ++i) {
        // Inside braces x is drawn before y by the rules of the language; plain function arguments
        // would give no such order.
        const Vector2 p{rng.NextFloat(0, W(c)), rng.NextFloat(0, H(c))};
        const float r = rng.NextFloat(8, 34);
        c.Fill(Shape::Circle(p, r), Color(1, 1, 1, 0.1f));
        c.Fill(Shape::Circle(p, r).Border(3), Color(1, 1, 1, 0.25f));
        // The glint stays inside its bubble: its centre is about 0.49 r out and its radius is 0.22
        // r, so it ends near 0.71 r.
        c.Fill(Shape::Circle({p.x - r * 0.35f, p.y - r * 0.35f}, r * 0.22f), Color(1, 1, 1, 0.35f));
    }
}

void Chevrons(PixelCanvas& c) {
    for (float y = -40; y < H(c) + 40; y += 70) {
        std::vector<Vector2> zig;
        // The points are 40 apart and (x + 40) / 40 numbers them from 0. Even ones stay at y and
        // odd ones drop by 26, which makes the zigzag.
        for (float x = -40; x <= W(c) + 40; x += 40)
            zig.push_back({x, y + (static_cast<int>((x + 40) / 40) % 2 == 0 ? 0.0f : 26.0f)});
        c.Fill(Shape::Polyline(zig, 14), kLight);
    }
}

void Clouds(PixelCanvas& c, zv::Random& rng) {
    for (int i = 0; i < 6; ++i) {
        // Centres stay in the upper 55 per cent, from 40 to 352 at a height of 640, and may lie 20
        // pixels outside either side, so a cloud can be cut by the edge.
        const Vector2 p{rng.NextFloat(-20, W(c) + 20), rng.NextFloat(40, H(c) * 0.55f)};
        const float s = rng.NextFloat(0.7f, 1.3f);
        const Shape cloud =
            Shape::Circle({p.x, p.y}, 30 * s)
                .SmoothUnion(Shape::Circle({p.x + 34 * s, p.y + 8 * s}, 24 * s), 10 * s)
                .SmoothUnion(Shape::Circle({p.x - 32 * s, p.y + 10 * s}, 20 * s), 10 * s)
                .SmoothUnion(Shape::RoundedRect(p.x - 52 * s, p.y + 6 * s, 110 * s, 26 * s, 13 * s), 8 * s);
        c.Fill(cloud, Color(1, 1, 1, 0.85f));
        // Taking away a copy moved up by 7 * s leaves only a thin strip along the underside, which
        // is tinted blue as shade.
        c.Fill(cloud.Subtract(cloud.Translated({0, -7 * s})), Color::Hex(0xD6E6FF, 0.9f));
    }
}

void Hills(PixelCanvas& c, Color ground) {
    const Color far = Cartoon::Darker(ground, 0.18f), near = Cartoon::Darker(ground, 0.32f);
    // The far ridge comes first so that the near, darker one covers its foot. The two sines
    // together swing at most 40 pixels either way, and the phase keeps the ridges from running
    // parallel.
    for (auto [y, color, phase] : {std::tuple{H(c) * 0.72f, far, 0.0f}, {H(c) * 0.82f, near, 1.7f}}) {
        // The outline starts in the bottom left corner and ends in the bottom right one, so the
        // polygon closes along the canvas's lower edge and fills everything under the ridge.
        std::vector<Vector2> edge{{0, H(c)}};
        for (float x = 0; x <= W(c); x += 8)
            edge.push_back({x, y + 26 * std::sin(x / 60.0f + phase) + 14 * std::sin(x / 23.0f + phase * 2)});
        edge.push_back({W(c), H(c)});
        c.Fill(Shape::Polygon(edge), color);
    }
}

void Stars(PixelCanvas& c, zv::Random& rng) {
    for (int i = 0; i < 34; ++i) {
        const Vector2 p{rng.NextFloat(0, W(c)), rng.NextFloat(0, H(c))};
        const float r = rng.NextFloat(3, 11);
        c.Fill(Shape::Star(p, rng.NextInt(0, 3) == 0 ? 5 : 4, r, r * 0.38f, rng.NextFloat(0, 40)),
               Color(1, 1, 1, rng.NextFloat(0.35f, 0.8f)));
    }
}

void Diamonds(PixelCanvas& c) {
    const float step = 60;
    bool odd = false;
    // Rows are half a step apart and every other one is shifted by half a step: centres at (0, 0)
    // and (60, 0), then (30, 30). This gives a diagonal lattice.
    for (float y = 0; y < H(c) + step; y += step / 2, odd = !odd)
        for (float x = odd ? step / 2 : 0; x < W(c) + step; x += step)
            c.Fill(Shape::RegularPolygon({x, y}, 4, 22), kLight);
}

void Waves(PixelCanvas& c) {
    for (float y = 30; y < H(c) + 30; y += 54) {
        std::vector<Vector2> wave;
        // Adding y to the angle shifts each row's phase. Rows 54 apart differ by 54 radians, about
        // 3.7 after whole turns, so neighbouring waves do not line up.
        for (float x = -10; x <= W(c) + 10; x += 6) wave.push_back({x, y + 10 * std::sin(x / 28.0f + y)});
        c.Fill(Shape::Polyline(wave, 9), kLight);
    }
}

void Confetti(PixelCanvas& c, zv::Random& rng) {
    static constexpr Color kColors[] = {Palette::Yellow, Palette::Pink, Palette::Teal, Palette::White,
                                        Palette::Lime};
    for (int i = 0; i < 60; ++i) {
        const Vector2 p{rng.NextFloat(0, W(c)), rng.NextFloat(0, H(c))};
        const Shape bit = Shape::RoundedRect(p.x - 6, p.y - 3, 12, 6, 3).Rotated(rng.NextFloat(0, 180), p);
        // The 5 is the length of kColors and has to change with it.
        c.Fill(bit, kColors[rng.NextInt(0, 5)].WithAlpha(0.55f));
    }
}

void Burst(PixelCanvas& c) {
    const Vector2 centre{W(c) * 0.5f, H(c) * 0.36f};
    // The rays reach 1.2 heights, well past the farthest corner, while the gradient is already at
    // its faintest at 0.8, so no ray shows an end inside the canvas.
    c.Fill(Shape::Sunburst(centre, H(c) * 1.2f, 20, 0.5f),
           zv::Paint::Radial(centre, H(c) * 0.8f, Color(1, 1, 1, 0.28f), Color(1, 1, 1, 0.04f)));
}

}  // namespace

// Only Hills uses `ground`. The generator moves on only for the four scattered patterns, so what a
// caller draws from it afterwards depends on the pattern chosen.
void BackgroundPatterns::Paint(PixelCanvas& canvas, Pattern pattern, Color ground, zv::Random& rng) {
    switch (pattern) {
        case Pattern::Dots:
            Dots(canvas);
            break;
        case Pattern::Stripes:
            Stripes(canvas);
            break;
        case Pattern::Rings:
            Rings(canvas);
            break;
        case Pattern::Bubbles:
            Bubbles(canvas, rng);
            break;
        case Pattern::Chevrons:
            Chevrons(canvas);
            break;
        case Pattern::Clouds:
            Clouds(canvas, rng);
            break;
        case Pattern::Hills:
            Hills(canvas, ground);
            break;
        case Pattern::Stars:
            Stars(canvas, rng);
            break;
        case Pattern::Diamonds:
            Diamonds(canvas);
            break;
        case Pattern::Waves:
            Waves(canvas);
            break;
        case Pattern::Confetti:
            Confetti(canvas, rng);
            break;
        case Pattern::Sunburst:
            Burst(canvas);
            break;
        // Leaves the canvas as it is. With no default in the switch, a compiler can warn when a
        // new Pattern has no case.
        case Pattern::None:
            break;
    }
}

}  // namespace game::art
