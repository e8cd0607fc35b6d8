/*
 * Builds each symbol as a single silhouette and paints it as a button icon. ShapeOf picks the
 * symbol and places it on a grid scaled to the wanted centre and size; the helpers above it
 * assemble the more involved ones by joining, cutting and turning simple shapes. Make lays that
 * silhouette down three times, as shadow, ink and white, while other painters such as the calendar
 * call ShapeOf and choose their own colours. A silhouette has just one colour, so inner detail has
 * to be cut out as a gap.
 */
#include "game/art/IconArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtGrid.h"
#include "game/art/ArtSprite.h"
#include "game/art/Palette.h"

#include <iterator>
#include <string>

namespace game::art {

namespace {

Shape Gear(const ArtGrid& g) {
    Shape gear = Shape::Circle(g.origin, g.L(0.3f));
    // Eight teeth, 45 degrees apart. Each reaches in to 0.22, inside the disc's radius of 0.3, so
    // no gap opens at its foot.
    for (int i = 0; i < 8; ++i)
        gear = gear.Union(
            g.Box(-0.08f, -0.46f, 0.16f, 0.24f, 0.04f).Rotated(45.0f * static_cast<float>(i), g.origin));
    // The hole is cut last, once the teeth are joined on, so nothing can fill it again.
    return gear.Subtract(Shape::Circle(g.origin, g.L(0.13f)));
}

Shape Music(const ArtGrid& g) {
    const Shape heads = Shape::Ellipse(g.P(-0.24f, 0.3f), {g.L(0.14f), g.L(0.1f)})
                            .Union(Shape::Ellipse(g.P(0.22f, 0.22f), {g.L(0.14f), g.L(0.1f)}));
    // The stems end level with the centres of the heads, at 0.3 and 0.22, so they merge with them.
    const Shape stems =
        g.Box(-0.15f, -0.32f, 0.08f, 0.62f, 0.02f).Union(g.Box(0.31f, -0.4f, 0.08f, 0.62f, 0.02f));
    // Slanted to match the stems' different heights, but 0.16 thick at both ends.
    const Shape beam =
        Shape::Polygon({g.P(-0.15f, -0.32f), g.P(0.39f, -0.44f), g.P(0.39f, -0.28f), g.P(-0.15f, -0.16f)});
    return heads.Union(stems).Union(beam);
}

Shape Lock(const ArtGrid& g) {
    // The ring is cut off at y = -0.1 to leave an arch, and the straight legs carry it down into
    // the body.
    const Shape shackle = Shape::Circle(g.P(0, -0.12f), g.L(0.2f))
                              .Border(g.L(0.1f))
                              .Intersect(g.Box(-0.4f, -0.5f, 0.8f, 0.4f, 0));
    // Centred on x = -0.2 and 0.2, the ring's radius, and as wide as its stroke. They run from
    // -0.14 to 0.02, overlapping both the arch above and the body below.
    const Shape legs = g.Box(-0.25f, -0.14f, 0.1f, 0.16f, 0).Union(g.Box(0.15f, -0.14f, 0.1f, 0.16f, 0));
    const Shape body =
        g.Box(-0.34f, -0.02f, 0.68f, 0.5f, 0.1f)
            .Subtract(
                Shape::Circle(g.P(0, 0.17f), g.L(0.07f)).Union(g.Box(-0.03f, 0.17f, 0.06f, 0.16f, 0.02f)));
    return shackle.Union(legs).Union(body);
}

// A shopping bag: body, a band at the top and a handle.
Shape Shop(const ArtGrid& g) {
    // The upper half of a ring, cut at y = -0.14; the body starts at -0.16, so the two overlap
    // slightly.
    const Shape handle = Shape::Circle(g.P(0, -0.14f), g.L(0.2f))
                             .Border(g.L(0.08f))
                             .Intersect(g.Box(-0.4f, -0.5f, 0.8f, 0.36f, 0));
    const Shape body = g.Box(-0.38f, -0.16f, 0.76f, 0.6f, 0.1f);
    return handle.Union(body).Subtract(g.Box(-0.3f, -0.04f, 0.6f, 0.06f, 0.03f));
}

// Two cards fanned out, as a collection.
Shape Cards(const ArtGrid& g) {
    const Shape back = g.Box(-0.3f, -0.4f, 0.46f, 0.66f, 0.08f).Rotated(-14.0f, g.origin);
    const Shape front = g.Box(-0.12f, -0.3f, 0.46f, 0.66f, 0.08f).Rotated(10.0f, g.origin);
    const Shape star = Shape::Star(g.P(0.11f, 0.03f), 5, g.L(0.15f), g.L(0.07f));
    // The order matters: the enlarged front card is merged with the back one, then a strip along
    // its edge is cut away so the cards read as separate, and the star is cut last to go through
    // what remains.
    return back.Union(front.Inflated(g.L(0.05f)))
        .Subtract(front.Inflated(g.L(0.05f)).Border(g.L(0.05f)))
        .Subtract(star);
}

Shape Crown(const ArtGrid& g) {
    const Shape spikes = g.Poly({{-0.42f, 0.26f},
                                 {-0.44f, -0.22f},
                                 {-0.2f, 0.0f},
                                 {0.0f, -0.36f},
                                 {0.2f, 0.0f},
                                 {0.44f, -0.22f},
                                 {0.42f, 0.26f}})
                             .Inflated(g.L(0.03f));
    // The band starts at 0.22, above the spikes' base at 0.26, so they join without a seam.
    return spikes.Union(g.Box(-0.42f, 0.22f, 0.84f, 0.16f, 0.05f))
        .Union(g.Circle(0.0f, -0.38f, 0.07f))
        .Union(g.Circle(-0.45f, -0.24f, 0.06f))
        .Union(g.Circle(0.45f, -0.24f, 0.06f));
}

// A head over rounded shoulders, centred at (x, 0), `s` times the full size.
Shape Figure(const ArtGrid& g, float x, float s) {
    const Shape head = g.Circle(x, -0.18f * s, 0.17f * s);
    // The ellipse would reach down to 0.58 s; the box cuts it at 0.4 s, giving the shoulders a
    // flat base.
    const Shape body =
        g.Ellipse(x, 0.34f * s, 0.32f * s, 0.24f * s).Intersect(g.Box(-0.5f + x, 0.0f, 1.0f, 0.4f * s, 0));
    return head.Union(body);
}

Shape Friends(const ArtGrid& g) {
    // The back figure loses a slightly enlarged copy of the front one before the front is added.
    // That leaves a gap between them, and adding the front first would cut it away as well.
    const Shape front = Figure(g, 0.14f, 0.95f);
    return Figure(g, -0.2f, 0.8f)
        .Translated({0, -g.L(0.06f)})
        .Subtract(front.Inflated(g.L(0.07f)))
        .Union(front);
}

// A speech bubble with three dots cut out.
Shape Chat(const ArtGrid& g) {
    const Shape bubble = g.Box(-0.44f, -0.36f, 0.88f, 0.6f, 0.2f)
                             .Union(g.Poly({{-0.24f, 0.16f}, {-0.3f, 0.42f}, {0.02f, 0.2f}}));
    return bubble.Subtract(g.Circle(-0.2f, -0.06f, 0.07f))
        .Subtract(g.Circle(0.0f, -0.06f, 0.07f))
        .Subtract(g.Circle(0.2f, -0.06f, 0.07f));
}

Shape Question(const ArtGrid& g) {
    // Removing the lower left part of the ring turns it into a hook, whose open end the stem
    // carries back to the middle.
    const Shape hook = Shape::Circle(g.P(0, -0.16f), g.L(0.2f))
                           .Border(g.L(0.13f))
                           .Subtract(g.Box(-0.5f, -0.12f, 0.5f, 0.3f, 0));
    const Shape stem = g.Line({{0.14f, -0.04f}, {0.0f, 0.06f}, {0.0f, 0.14f}}, 0.13f);
    return hook.Union(stem).Union(g.Circle(0, 0.34f, 0.09f));
}

}  // namespace

Shape IconArt::ShapeOf(Icon icon, Vector2 centre, float size) {
    // Drawn on a unit box: x and y from -0.5 to 0.5.
    const ArtGrid g{centre, size};
    switch (icon) {
        case Icon::Play:
            // The box runs from -0.22 to 0.34, right of centre, because a triangle's weight lies
            // near its wide side: the mean of the three corners is x = -0.03.
            return Shape::Polygon({g.P(-0.22f, -0.32f), g.P(0.34f, 0), g.P(-0.22f, 0.32f)})
                .Inflated(g.L(0.06f));
        case Icon::Pause:
            return g.Box(-0.3f, -0.36f, 0.22f, 0.72f, 0.07f).Union(g.Box(0.08f, -0.36f, 0.22f, 0.72f, 0.07f));
        case Icon::Home:
            // The door is cut last and runs past the wall's base, from 0.14 to 0.44 against 0.40,
            // so it is open at the bottom.
            return Shape::Polygon({g.P(0, -0.42f), g.P(0.44f, -0.02f), g.P(-0.44f, -0.02f)})
                .Inflated(g.L(0.03f))
                .Union(g.Box(-0.3f, -0.08f, 0.6f, 0.48f, 0.06f))
                .Subtract(g.Box(-0.09f, 0.14f, 0.18f, 0.3f, 0.05f));
        case Icon::Back:
            return Shape::Polygon({g.P(-0.42f, 0), g.P(-0.02f, -0.36f), g.P(-0.02f, 0.36f)})
                .Inflated(g.L(0.03f))
                .Union(g.Box(-0.1f, -0.12f, 0.52f, 0.24f, 0.08f));
        case Icon::Close:
            return Shape::Line(g.P(-0.3f, -0.3f), g.P(0.3f, 0.3f), g.L(0.22f))
                .Union(Shape::Line(g.P(0.3f, -0.3f), g.P(-0.3f, 0.3f), g.L(0.22f)));
        case Icon::Music:
            return Music(g);
        case Icon::Lock:
            return Lock(g);
        case Icon::Star:
            return Shape::Star(g.origin, 5, g.L(0.46f), g.L(0.2f)).Inflated(g.L(0.03f));
        case Icon::Plus:
            return g.Box(-0.12f, -0.4f, 0.24f, 0.8f, 0.08f).Union(g.Box(-0.4f, -0.12f, 0.8f, 0.24f, 0.08f));
        case Icon::Check:
            return Shape::Polyline({g.P(-0.34f, 0.02f), g.P(-0.1f, 0.26f), g.P(0.36f, -0.26f)}, g.L(0.2f));
        case Icon::Gear:
            return Gear(g);
        case Icon::Info:
            return Shape::Circle(g.P(0, -0.3f), g.L(0.1f)).Union(g.Box(-0.09f, -0.12f, 0.18f, 0.52f, 0.06f));
        case Icon::Shop:
            return Shop(g);
        case Icon::Cards:
            return Cards(g);
        case Icon::Crown:
            return Crown(g);
        case Icon::Person:
            // At scale 1.1 the figure spans -0.385 to 0.44; the shift up by 0.04 brings it close
            // to centred.
            return Figure(g, 0.0f, 1.1f).Translated({0, -g.L(0.04f)});
        case Icon::Friends:
            return Friends(g);
        case Icon::Chat:
            return Chat(g);
        case Icon::Question:
            return Question(g);
    }
    // Reached only by a value that is none of the enumerators, which gets a plain disc.
    return Shape::Circle(centre, size / 2);
}

const char* IconArt::NameOf(Icon icon) {
    // Must follow the order of Icon, since the enum's value is the index. The assertion below
    // catches a missing or extra name, not two that are swapped, and relies on Question staying
    // the last enumerator.
    static const char* const kNames[] = {"play",  "pause",  "home",    "back", "close",   "music", "lock",
                                         "star",  "plus",   "check",   "gear", "info",    "shop",  "cards",
                                         "crown", "person", "friends", "chat", "question"};
    static_assert(std::size(kNames) == kIconCount);
    return kNames[static_cast<int>(icon)];
}

std::shared_ptr<zv::Sprite> IconArt::Make(Icon icon) {
    zv::PixelCanvas canvas(64, 64);
    // Size 50 with a 3 pixel outline on either side takes about 56 of the 64 pixels. The centre
    // sits one pixel high because the shadow falls downwards.
    const Shape shape = ShapeOf(icon, {32, 31}, 50);
    canvas.Shadow(shape.Inflated(3), {0, 3}, 4, Palette::Shadow);
    canvas.Fill(shape.Inflated(3), Palette::Ink);
    canvas.Fill(shape, Palette::White);
    return MakeSprite(canvas, std::string("icon_") + NameOf(icon));
}

}  // namespace game::art
