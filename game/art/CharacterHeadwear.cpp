/*
 * Paints the headwear named by the look's number in two passes, one for pieces rooted behind the
 * head and one for pieces resting on it. Every kind except none is handled in exactly one pass and
 * the other draws nothing for it, so a caller can run both for any look, with the head and face
 * painted in between. Both passes first move the grid to the top of the character's head, so one
 * set of coordinates fits heads of different heights.
 */
#include "game/art/CharacterHeadwear.h"
#include "game/art/ArtTypes.h"

#include "game/art/Cartoon.h"
#include "game/art/CharacterArt.h"
#include "game/art/Palette.h"

namespace game::art {

namespace {

// The look stores headwear as a plain number that is compared with these values, so their order
// matters: moving one changes what existing characters wear. There are twelve, matching
// CharacterLook::kHeadwear, and a new kind needs a case in one of the two passes.
enum Kind {
    kNone,
    kHorns,
    kBunny,
    kBear,
    kAntenna,
    kCrown,
    kCap,
    kTopHat,
    kBeanie,
    kSprout,
    kMohawk,
    kHeadphones
};

// The grid moved so that y = -1 is the top of this character's head.
ArtGrid OnTop(const CharacterLook& look, const ArtGrid& g) {
    // The new origin lies one unit below the head's top. If the top is at -0.9, the origin goes to
    // 0.1, and y = -1 then lands on 0.1 - 1 = -0.9. The scale stays the same.
    return {g.P(0, CharacterArt::HeadTop(look.silhouette) + 1.0f), g.unit};
}

// Builds the left and right halves with s = -1 and 1 and joins them, so they are outlined and lit
// as one shape. As a plain function pointer, make accepts only lambdas without captures, which is
// why the grid is passed in.
Shape Mirrored(const ArtGrid& g, Shape (*make)(const ArtGrid&, float)) {
    return make(g, -1).Union(make(g, 1));
}

}  // namespace

void CharacterHeadwear::PaintBehind(zv::PixelCanvas& canvas, const CharacterLook& look, const ArtGrid& grid,
                                    float outline) {
    const ArtGrid g = OnTop(look, grid);
    const auto part = [&](const Shape& s, Color c) { CharacterArt::Part(canvas, s, c, outline); };
    switch (look.headwear) {
        case kHorns:
            part(Mirrored(g,
                          [](const ArtGrid& q, float s) {
                              return q.Poly({{s * 0.62f, -0.62f}, {s * 0.28f, -0.82f}, {s * 0.78f, -1.42f}})
                                  .Inflated(q.L(0.07f));
                          }),
                 look.Tint(Palette::Cream));
            break;
        case kBunny: {
            const Shape ears = Mirrored(g, [](const ArtGrid& q, float s) {
                // The ear spans -1.8 to -0.7 before turning, so the pivot at -0.8 is close to its
                // root: the tips swing apart while the roots stay put.
                return q.Ellipse(s * 0.4f, -1.25f, 0.2f, 0.55f).Rotated(s * 14.0f, q.P(s * 0.4f, -0.8f));
            });
            part(ears, look.body);
            // A negative growth shrinks the ears evenly, so the pink inside keeps their tilt and
            // leaves a border of 0.09 in the body colour.
            canvas.Fill(ears.Inflated(-g.L(0.09f)), look.Tint(Palette::Pink));
            break;
        }
        case kBear:
            part(g.Circle(-0.7f, -0.74f, 0.32f).Union(g.Circle(0.7f, -0.74f, 0.32f)), look.body);
            canvas.Fill(g.Circle(-0.7f, -0.74f, 0.17f).Union(g.Circle(0.7f, -0.74f, 0.17f)),
                        Cartoon::Lighter(look.accent, 0.3f));
            break;
        case kAntenna:
            // The stalk starts at -0.85, below the head's top, so the head painted later hides its
            // root. Its rim and colour are filled by hand, and the ball then covers the upper end.
            canvas.Fill(g.Line({{0, -0.85f}, {0.18f, -1.5f}}, 0.08f).Inflated(outline), Palette::Ink);
            canvas.Fill(g.Line({{0, -0.85f}, {0.18f, -1.5f}}, 0.08f), look.Tint(Palette::GreyDark));
            part(g.Circle(0.18f, -1.55f, 0.16f), look.accent);
            break;
        case kSprout:
            canvas.Fill(g.Line({{0, -0.9f}, {0.02f, -1.32f}}, 0.07f).Inflated(outline), Palette::Ink);
            canvas.Fill(g.Line({{0, -0.9f}, {0.02f, -1.32f}}, 0.07f), look.Tint(Palette::Green));
            // Both leaves turn about a point at the stem's tip, in opposite directions, so they
            // stay attached to it.
            part(g.Ellipse(-0.22f, -1.38f, 0.24f, 0.11f).Rotated(25, g.P(0, -1.32f)),
                 look.Tint(Palette::Green));
            part(g.Ellipse(0.26f, -1.4f, 0.26f, 0.12f).Rotated(-25, g.P(0, -1.32f)),
                 look.Tint(Palette::Lime));
            break;
        case kMohawk:
            // The notches reach down to -1, level with the head's top, and the base lies lower,
            // where the head covers it.
            part(g.Poly({{-0.36f, -0.86f},
                         {-0.26f, -1.42f},
                         {-0.06f, -1.0f},
                         {0.06f, -1.55f},
                         {0.2f, -1.0f},
                         {0.4f, -1.38f},
                         {0.42f, -0.84f}})
                     .Inflated(g.L(0.04f)),
                 look.accent);
            break;
        default:
            break;
    }
}

void CharacterHeadwear::PaintInFront(zv::PixelCanvas& canvas, const CharacterLook& look, const ArtGrid& grid,
                                     float outline) {
    const ArtGrid g = OnTop(look, grid);
    const auto part = [&](const Shape& s, Color c) { CharacterArt::Part(canvas, s, c, outline); };
    switch (look.headwear) {
        case kCrown:
            part(g.Poly({{-0.56f, -0.74f},
                         {0.56f, -0.74f},
                         {0.62f, -1.32f},
                         {0.3f, -1.02f},
                         {0, -1.42f},
                         {-0.3f, -1.02f},
                         {-0.62f, -1.32f}})
                     .Inflated(g.L(0.03f)),
                 look.Tint(Palette::Yellow));
            // Comparing x with 0 is exact here, because the value comes straight from the list.
            for (float x : {-0.32f, 0.0f, 0.32f})
                canvas.Fill(g.Circle(x, -0.86f, 0.07f), look.Tint(x == 0 ? Palette::Red : Palette::Teal));
            break;
        case kCap: {
            // The box ends at -0.54 and cuts the circle flat there. The peak is painted before the
            // dome, so its inner end disappears under it.
            const Shape dome = g.Circle(0, -0.5f, 0.74f).Intersect(g.Box(-1, -1.4f, 2, 0.86f, 0));
            part(g.Ellipse(0.5f, -0.58f, 0.62f, 0.14f), Cartoon::Darker(look.accent, 0.12f));
            part(dome, look.accent);
            canvas.Fill(g.Circle(0, -1.22f, 0.07f), Cartoon::Darker(look.accent, 0.3f));
            break;
        }
        case kTopHat:
            part(g.Box(-0.72f, -0.9f, 1.44f, 0.17f, 0.08f), Palette::Charcoal);
            // The hat's body overlaps the brim by 0.04, which leaves no gap between them. The
            // ribbon ends at -0.92, just above the brim.
            part(g.Box(-0.44f, -1.62f, 0.88f, 0.76f, 0.08f), Palette::Charcoal);
            canvas.Fill(g.Box(-0.44f, -1.06f, 0.88f, 0.14f, 0), look.accent);
            break;
        case kBeanie: {
            const Shape dome = g.Circle(0, -0.45f, 0.8f).Intersect(g.Box(-1, -1.4f, 2, 0.8f, 0));
            part(dome, look.accent);
            // The ribs start at -1.3, above the dome, whose top is at -1.25 and lower still at the
            // sides; the clip trims them to its curve.
            for (float x : {-0.4f, -0.13f, 0.13f, 0.4f})
                canvas.Fill(g.Box(x - 0.03f, -1.3f, 0.06f, 0.7f, 0.03f), Cartoon::Darker(look.accent, 0.14f),
                            {.clip = &dome});
            // The cuff runs from -0.74 to -0.48 and hides the dome's cut edge at -0.6, so it must
            // follow the dome and ribs.
            part(g.Box(-0.86f, -0.74f, 1.72f, 0.26f, 0.13f), Cartoon::Lighter(look.accent, 0.25f));
            part(g.Circle(0, -1.3f, 0.18f), Palette::White);
            break;
        }
        case kHeadphones: {
            // The box keeps the ring only above y = -0.2. The cups span -0.38 to 0.24 and are
            // painted afterwards, covering the cut ends.
            const Shape band =
                g.Circle(0, -0.08f, 1.08f).Border(g.L(0.14f)).Intersect(g.Box(-1.3f, -1.4f, 2.6f, 1.2f, 0));
            part(band, Palette::Charcoal);
            for (float s : {-1.0f, 1.0f})
                part(g.Box(s * 1.05f - 0.17f, -0.38f, 0.34f, 0.62f, 0.15f), look.accent);
            break;
        }
        default:
            break;
    }
}

}  // namespace game::art
