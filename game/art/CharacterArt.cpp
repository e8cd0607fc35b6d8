/*
 * Builds a character from the numbers in its look, placed in grid units around the grid's origin
 * so that one recipe serves any scale. Paint works from back to front: shadow, rear headwear,
 * body, head, markings, neckwear, face and front headwear. The silhouette number picks the head,
 * the body's width, the eye line and the head's top in separate places, so a new or altered
 * silhouette means checking them all.
 */
#include "game/art/CharacterArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/Cartoon.h"
#include "game/art/CharacterFace.h"
#include "game/art/CharacterHeadwear.h"
#include "game/art/Palette.h"

namespace game::art {

namespace {

// The width is in grid units, where the plain round head is 2 wide. Silhouettes not listed get
// 1.85.
float BodyWidth(int silhouette) {
    switch (silhouette) {
        case 3:
        case 8:
            return 2.1f;
        case 1:
        case 9:
            return 1.6f;
        default:
            return 1.85f;
    }
}

// The marks take a darker or lighter tone of the body colour. Their shapes may reach past the
// figure, because the clip to head or body trims them. Pattern values not listed draw nothing.
void Markings(zv::PixelCanvas& canvas, const CharacterLook& look, const ArtGrid& g, const Shape& head,
              const Shape& body) {
    const Color mark = Cartoon::Darker(look.body, 0.22f);
    switch (look.pattern) {
        case 1: {
            const Shape spots = g.Circle(-0.6f, -0.42f, 0.17f)
                                    .Union(g.Circle(0.58f, -0.58f, 0.12f))
                                    .Union(g.Circle(0.74f, 0.16f, 0.14f))
                                    .Union(g.Circle(-0.78f, 0.3f, 0.1f));
            canvas.Fill(spots, mark, {.clip = &head});
            // Head and body are filled separately because each mark is clipped to its own part; a
            // spot cannot run across the neck.
            canvas.Fill(g.Circle(0.45f, 1.45f, 0.2f).Union(g.Circle(-0.5f, 1.75f, 0.16f)), mark,
                        {.clip = &body});
            break;
        }
        case 2: {
            for (float y : {-0.86f, -0.62f})
                canvas.Fill(g.Box(-1.4f, y, 2.8f, 0.12f, 0.06f).Rotated(-6, g.P(0, y)), mark,
                            {.clip = &head});
            for (float y : {1.3f, 1.62f})
                canvas.Fill(g.Box(-1.4f, y, 2.8f, 0.16f, 0.08f), mark, {.clip = &body});
            break;
        }
        case 3:
            canvas.Fill(g.Ellipse(0, 1.75f, 0.62f, 0.6f), Cartoon::Lighter(look.body, 0.45f),
                        {.clip = &body});
            break;
        case 4:
            canvas.Fill(g.Ellipse(0, 0.55f, 0.55f, 0.38f), Cartoon::Lighter(look.body, 0.4f),
                        {.clip = &head});
            break;
        default:
            break;
    }
}

void Neckwear(zv::PixelCanvas& canvas, const CharacterLook& look, const ArtGrid& g, float outline) {
    if (look.neckwear == 1) {
        // Two triangles that meet at (0, 1.02), rounded by the inflation; the knot painted next
        // covers the point where they join.
        const Shape bow =
            g.Poly({{-0.42f, 0.82f}, {0, 1.02f}, {-0.42f, 1.22f}})
                .Inflated(g.L(0.06f))
                .Union(g.Poly({{0.42f, 0.82f}, {0, 1.02f}, {0.42f, 1.22f}}).Inflated(g.L(0.06f)));
        CharacterArt::Part(canvas, bow, look.accent, outline);
        CharacterArt::Part(canvas, g.Circle(0, 1.02f, 0.11f), Cartoon::Darker(look.accent, 0.15f),
                           outline * 0.7f);
    } else if (look.neckwear == 2) {
        // The hanging end comes first. It starts at 0.95, and the band, which covers 0.78 to 1.08,
        // then hides its top.
        CharacterArt::Part(canvas, g.Box(0.2f, 0.95f, 0.28f, 0.62f, 0.12f).Rotated(12, g.P(0.3f, 0.95f)),
                           Cartoon::Darker(look.accent, 0.1f), outline);
        CharacterArt::Part(canvas, g.Box(-0.85f, 0.78f, 1.7f, 0.3f, 0.15f), look.accent, outline);
    }
}

}  // namespace

// The ink lies outside the shape, so a part takes up `outline` more on each side. Each part brings
// its own rim, so one painted over another shows a line between them.
void CharacterArt::Part(zv::PixelCanvas& canvas, const Shape& original, Color color, float outline) {
    const Shape shape = original.Baked(outline + 2);  // read six times below
    canvas.Fill(shape.Inflated(outline), Palette::Ink);
    Cartoon::Lit(canvas, shape, color, {.shade = 0.14f, .gloss = false});
}

float CharacterArt::HeadTop(int silhouette) {
    static constexpr float kTops[CharacterLook::kSilhouettes] = {-1.0f, -1.15f, -0.9f,  -1.03f, -1.08f,
                                                                 -1.3f, -1.0f,  -1.17f, -1.0f,  -1.15f};
    return kTops[silhouette % CharacterLook::kSilhouettes];
}

// The height follows the head's form. On silhouette 7 the cap ends at -0.28, so the eyes go below
// it at 0.2; on silhouette 8 they sit at the centres of the two bumps, at -0.62.
float CharacterArt::EyeLine(int silhouette) {
    switch (silhouette) {
        case 7:
            return 0.2f;
        case 8:
            return -0.62f;
        case 2:
            return -0.12f;
        default:
            return -0.08f;
    }
}

// The grid's shape helpers take grid units, but blend widths, inflation and Shape::Star take
// pixels and so go through g.L. Silhouettes not listed are a circle of radius 1.
Shape CharacterArt::Head(const CharacterLook& look, const ArtGrid& g) {
    switch (look.silhouette) {
        case 1:
            return g.Ellipse(0, -0.05f, 0.86f, 1.1f);
        case 2:
            return g.Box(-0.95f, -0.9f, 1.9f, 1.8f, 0.38f);
        case 3:
            return g.Circle(0, -0.25f, 0.78f).SmoothUnion(g.Ellipse(0, 0.25f, 1.05f, 0.72f), g.L(0.3f));
        case 4:
            return Shape::Star(g.origin, 9, g.L(1.12f), g.L(0.9f)).Inflated(g.L(0.06f));
        case 5:
            return g.Circle(0, 0.08f, 0.95f)
                .SmoothUnion(g.Poly({{-0.4f, -0.55f}, {0.05f, -1.32f}, {0.4f, -0.55f}}), g.L(0.35f));
        case 6:
            // The narrow blend of 0.12 keeps the ears pointed; the 0.35 used for the tip in the
            // case above melts it into the head.
            return g.Circle(0, 0, 1.0f)
                .SmoothUnion(g.Poly({{-0.95f, -0.3f}, {-0.78f, -1.22f}, {-0.18f, -0.86f}}), g.L(0.12f))
                .SmoothUnion(g.Poly({{0.95f, -0.3f}, {0.78f, -1.22f}, {0.18f, -0.86f}}), g.L(0.12f));
        case 7:
            // A plain union keeps the crease between cap and stalk sharp.
            return g.Ellipse(0, -0.45f, 1.3f, 0.72f).Union(g.Box(-0.72f, -0.3f, 1.44f, 1.25f, 0.5f));
        case 8:
            return g.Ellipse(0, 0.1f, 1.2f, 0.85f)
                .SmoothUnion(g.Circle(-0.55f, -0.62f, 0.38f).Union(g.Circle(0.55f, -0.62f, 0.38f)),
                             g.L(0.2f));
        case 9:
            return g.Circle(0, -0.15f, 1.0f).SmoothUnion(g.Circle(0, 0.55f, 0.5f), g.L(0.5f));
        default:
            return g.Circle(0, 0, 1.0f);
    }
}

void CharacterArt::Paint(zv::PixelCanvas& canvas, const CharacterLook& look, const ArtGrid& g,
                         std::optional<float> cutAt) {
    const float outline = g.L(0.075f);
    const float w = BodyWidth(look.silhouette);
    // The body begins at 0.7, inside the round head that ends at 1. The head is painted later and
    // hides the body's upper edge.
    Shape body = g.Box(-w / 2, 0.7f, w, 1.35f, w * 0.38f);
    if (cutAt) {
        // `cutAt` is a canvas height in pixels, not in grid units. The box starts 3 units above
        // the origin and its height is chosen to end exactly there: with 100 pixels to the unit,
        // an origin at 200 and a cut at 380, it runs from -100 for 480.
        const Shape cut =
            Shape::Rect(g.origin.x - g.L(3), g.origin.y - g.L(3), g.L(6), *cutAt - g.origin.y + g.L(3));
        // The body is made longer, 2.4 in place of 1.35, so that its rounded end falls below the
        // cut and the figure ends in a straight line. A cut too far down would show the round
        // corners again.
        body = g.Box(-w / 2, 0.7f, w, 2.4f, w * 0.38f).Intersect(cut);
    }
    const Shape head = Head(look, g).Baked(g.L(0.5f));
    // One shadow for head and body together, laid before anything else, so the head casts none on
    // the body.
    canvas.Shadow(head.Union(body).Inflated(outline), {g.L(0.08f), g.L(0.1f)}, g.L(0.25f), Palette::Shadow);
    CharacterHeadwear::PaintBehind(canvas, look, g, outline);
    Part(canvas, body, Cartoon::Darker(look.body, 0.06f), outline);
    Part(canvas, head, look.body, outline);
    if (look.silhouette == 7) {  // the mushroom's cap in the accent colour, with spots
        // The same ellipse as in Head for this silhouette, cut flat at -1.3 + 1.02 = -0.28 to form
        // the brim. The two must be changed together.
        const Shape cap = g.Ellipse(0, -0.45f, 1.3f, 0.72f).Intersect(g.Box(-1.4f, -1.3f, 2.8f, 1.02f, 0));
        Part(canvas, cap, look.accent, outline * 0.8f);
        canvas.Fill(g.Circle(-0.6f, -0.62f, 0.16f)
                        .Union(g.Circle(0.15f, -0.88f, 0.13f))
                        .Union(g.Circle(0.7f, -0.55f, 0.12f)),
                    Cartoon::Lighter(look.accent, 0.7f), {.clip = &cap});
    }
    Markings(canvas, look, g, head, body);
    // Part switches the shine off, so the head gets it here, over its markings.
    Cartoon::Gloss(canvas, head, 0.32f);
    Neckwear(canvas, look, g, outline);
    CharacterFace::Paint(canvas, look, g, EyeLine(look.silhouette));
    // Comes last so that it lies over the face.
    CharacterHeadwear::PaintInFront(canvas, look, g, outline);
}

}  // namespace game::art
