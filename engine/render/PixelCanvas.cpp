/*
 * Paints shapes and other canvases into a float buffer on the CPU and converts the result to 8-bit
 * texture data. Fill turns a shape's signed distance at each pixel centre into coverage, scales
 * the paint's colour by it and blends; Shadow is a Fill with a wide soft edge, and Draw resamples
 * another canvas. Colours stay premultiplied until GetPixel or ToRgba8 divides the alpha out
 * again. Canvases made while a DryRun lives on the thread have no buffer, so code that touches
 * pixels must check IsDry first.
 */
#include "engine/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zv {
namespace {

// Share of a pixel covered by an edge at signed distance d, over a soft band of `feather` pixels.
float Coverage(float d, float feather) {
    // The band is centred on the edge: with feather 1, d = -0.5 gives 1, d = 0 gives 0.5 and d =
    // 0.5 gives 0.
    const float x = std::clamp(0.5f - d / feather, 0.0f, 1.0f);
    // Wide bands get a smoothstep so a blur has no visible crease where it starts or ends: feather
    // 4 and d = 1 give x = 0.25, eased to about 0.16.
    return feather > 1.0f ? x * x * (3.0f - 2.0f * x) : x;
}

Color Premultiply(Color c, float factor) {
    const float a = std::clamp(c.a, 0.0f, 1.0f) * factor;
    return {c.r * a, c.g * a, c.b * a, a};
}

// Expects s premultiplied, coverage and opacity included. Add sums the colours without a limit, so
// channels may pass 1 until they are clamped on output, while alpha grows as in Normal: 0.5 onto
// 0.5 gives 0.75.
inline void BlendInto(float* d, Color s, BlendMode mode) {
    if (mode == BlendMode::Add) {
        d[0] += s.r;
        d[1] += s.g;
        d[2] += s.b;
        d[3] += s.a * (1.0f - d[3]);
        return;
    }
    const float keep = 1.0f - s.a;
    d[0] = s.r + d[0] * keep;
    d[1] = s.g + d[1] * keep;
    d[2] = s.b + d[2] * keep;
    d[3] = s.a + d[3] * keep;
}

// Pixels that can be passed over after one found `d` pixels outside a soft band of `feather`: a
// distance field changes by at most one per pixel; the margin allows for estimated fields.
int SkipAhead(float d, float feather) {
    const float free = (d - feather) * 0.7f;
    // One less than the free distance, because the caller's loop adds its own step: d = 10 and
    // feather 1 leave 6.3 free, so 5 is returned and x moves on by 6.
    return free >= 2.0f ? static_cast<int>(free) - 1 : 0;
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

namespace {
// A count rather than a flag, so nested dry runs stay active until the outermost one ends; each
// thread has its own.
thread_local int dryRuns = 0;
}  // namespace

PixelCanvas::DryRun::DryRun() {
    ++dryRuns;
}
PixelCanvas::DryRun::~DryRun() {
    --dryRuns;
}
bool PixelCanvas::DryRun::Active() {
    return dryRuns > 0;
}

PixelCanvas::PixelCanvas(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("canvas size must be positive");
    // An empty buffer is what marks a canvas as dry. The positive size checked above means a real
    // canvas never looks dry, and a canvas made in a dry run stays dry after the run ends.
    if (dryRuns == 0) pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0.0f);
}

PixelCanvas PixelCanvas::FromTexture(const Texture& texture) {
    PixelCanvas canvas(texture.width(), texture.height());
    // Returns before the texture is asked for its pixels, so a dry run needs only its size.
    if (canvas.IsDry()) return canvas;
    const auto& src = texture.Pixels();
    for (size_t i = 0; i < src.size(); i += 4) {
        const float a = src[i + 3] / 255.0f;
        for (size_t k = 0; k < 3; ++k) canvas.pixels_[i + k] = src[i + k] / 255.0f * a;
        canvas.pixels_[i + 3] = a;
    }
    return canvas;
}

void PixelCanvas::Clear(Color color) {
    if (IsDry()) return;
    const Color p = Premultiply(color, 1.0f);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = p.r;
        pixels_[i + 1] = p.g;
        pixels_[i + 2] = p.b;
        pixels_[i + 3] = p.a;
    }
}

// Rounds outwards and cuts to the canvas: maxX = 9.2 gives an exclusive end of 11 if the canvas is
// that wide. Bounds off the canvas give a start at or past the end, so the callers' loops do not
// run.
PixelCanvas::Span PixelCanvas::Clamp(const Shape::Bounds& b) const {
    return {std::max(0, static_cast<int>(std::floor(b.minX))),
            std::max(0, static_cast<int>(std::floor(b.minY))),
            std::min(width_, static_cast<int>(std::ceil(b.maxX)) + 1),
            std::min(height_, static_cast<int>(std::ceil(b.maxY)) + 1)};
}

void PixelCanvas::Fill(const Shape& shape, const Paint& paint, const FillStyle& style) {
    if (IsDry()) return;
    // Coverage divides by the feather, so zero or negative widths are raised to half a pixel.
    const float feather = std::max(style.feather, 0.5f);
    Shape::Bounds b = shape.bounds();
    if (style.clip != nullptr) {
        const Shape::Bounds c = style.clip->bounds();
        // Only the overlap of both bounds can receive paint; if they lie far apart the span comes
        // out empty.
        b = {std::max(b.minX, c.minX), std::max(b.minY, c.minY), std::min(b.maxX, c.maxX),
             std::min(b.maxY, c.maxY)};
    }
    const Span s = Clamp({b.minX - feather, b.minY - feather, b.maxX + feather, b.maxY + feather});
    const bool solid = paint.isSolid();
    // Evaluated once for a solid paint, whose colour does not depend on the point; gradients
    // ignore it and are evaluated at each covered pixel.
    const Color flat = paint.At({});
    for (int y = s.y0; y < s.y1; ++y) {
        for (int x = s.x0; x < s.x1; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = shape.Distance(p);
            float cover = Coverage(d, feather);
            if (cover <= 0.0f) {
                x += SkipAhead(d, feather);
                continue;
            }
            if (style.clip != nullptr) {
                const float dc = style.clip->Distance(p);
                // The clip's edge stays one pixel wide whatever the feather, so a blurred fill
                // still ends sharply at the clip.
                cover *= Coverage(dc, 1.0f);
                if (cover <= 0.0f) {
                    x += SkipAhead(dc, 1.0f);
                    continue;
                }
            }
            const Color c = solid ? flat : paint.At(p);
            BlendInto(
                &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4],
                Premultiply(c, cover * style.opacity), style.blend);
        }
    }
}

void PixelCanvas::Shadow(const Shape& shape, Vector2 offset, float blur, Color color) {
    if (IsDry()) return;
    // The blur straddles the outline: with blur 8 the shadow is full from 4 pixels inside and gone
    // 4 pixels outside. Below 1 it is an ordinary anti-aliased edge.
    Fill(shape.Translated(offset), color, {.feather = std::max(1.0f, blur)});
}

void PixelCanvas::KeepInside(const Shape& shape) {
    if (IsDry()) return;
    // Visits the whole canvas, not just the shape's bounds, because the pixels outside are the
    // ones to be erased.
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float cover =
                Coverage(shape.Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), 1.0f);
            if (cover >= 1.0f) continue;
            float* p =
                &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
            // Scaling all four premultiplied channels together lowers the opacity and leaves the
            // hue unchanged.
            for (int k = 0; k < 4; ++k) p[k] *= cover;
        }
    }
}

// Coordinates outside are moved to the nearest edge pixel, which lets SampleBilinear read past the
// border. The canvas must not be dry.
Color PixelCanvas::Premultiplied(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const float* p =
        &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Averages the source pixels under a rectangle, each weighted by its overlap: from x = 0 to 2.5,
// columns 0, 1 and 2 count 1, 1 and 0.5.
Color PixelCanvas::SampleArea(float x0, float y0, float x1, float y1) const {
    Color sum{0, 0, 0, 0};
    float weight = 0.0f;
    for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y) {
        const float wy = std::min(y1, static_cast<float>(y + 1)) - std::max(y0, static_cast<float>(y));
        for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
            if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
            const float w =
                wy * (std::min(x1, static_cast<float>(x + 1)) - std::max(x0, static_cast<float>(x)));
            sum = sum + Premultiplied(x, y) * w;
            weight += w;
        }
    }
    // Outside the source counts as transparent, so edges fade instead of smearing.
    const float area = (x1 - x0) * (y1 - y0);
    return area > 0 && weight > 0 ? sum * (1.0f / area) : Color{0, 0, 0, 0};
}

Color PixelCanvas::SampleBilinear(float x, float y) const {
    // Shifts to pixel centres: x = 2.5 lands exactly on column 2, and x = 3 mixes columns 2 and 3
    // equally.
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
    const Color top = Color::Lerp(Premultiplied(ix, iy), Premultiplied(ix + 1, iy), tx);
    const Color bottom = Color::Lerp(Premultiplied(ix, iy + 1), Premultiplied(ix + 1, iy + 1), tx);
    return Color::Lerp(top, bottom, ty);
}

void PixelCanvas::Draw(const PixelCanvas& source, float x, float y, float scale, float opacity) {
    if (IsDry() || source.IsDry()) return;
    if (scale <= 0.0f) return;
    const float w = static_cast<float>(source.width_) * scale, h = static_cast<float>(source.height_) * scale;
    // Clamp adds a pixel past the end, so one is taken off here: x = 0 and w = 10 end at 10, while
    // x = 0.5 ends at 11 to include the partly covered column.
    const Span s = Clamp({x, y, x + w - 1.0f, y + h - 1.0f});
    for (int dy = s.y0; dy < s.y1; ++dy) {
        for (int dx = s.x0; dx < s.x1; ++dx) {
            // The destination pixel's square in source coordinates.
            const float sx0 = (static_cast<float>(dx) - x) / scale,
                        sy0 = (static_cast<float>(dy) - y) / scale;
            const float sx1 = sx0 + 1.0f / scale, sy1 = sy0 + 1.0f / scale;
            Color c = scale < 1.0f ? source.SampleArea(sx0, sy0, sx1, sy1)
                                   : source.SampleBilinear((sx0 + sx1) / 2, (sy0 + sy1) / 2);
            // Bilinear sampling repeats the edge pixels, so destination pixels wholly outside the
            // source are dropped here; SampleArea already gives transparency for them.
            if (scale >= 1.0f && (sx1 <= 0 || sy1 <= 0 || sx0 >= static_cast<float>(source.width_) ||
                                  sy0 >= static_cast<float>(source.height_)))
                continue;
            c = c * opacity;
            if (c.a <= 0.0f) continue;
            BlendInto(
                &pixels_[(static_cast<size_t>(dy) * static_cast<size_t>(width_) + static_cast<size_t>(dx)) *
                         4],
                c, BlendMode::Normal);
        }
    }
}

// Positions outside the canvas read the nearest edge pixel. Zero alpha returns early, as there is
// no colour to divide out.
Color PixelCanvas::GetPixel(int x, int y) const {
    if (IsDry()) return Color::Clear();
    const Color p = Premultiplied(x, y);
    if (p.a <= 0.0f) return Color::Clear();
    return {p.r / p.a, p.g / p.a, p.b / p.a, std::min(p.a, 1.0f)};
}

std::vector<std::uint8_t> PixelCanvas::ToRgba8() const {
    std::vector<std::uint8_t> out(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        const float a = std::min(pixels_[i + 3], 1.0f);
        out[i + 3] = ToByte(a);
        // Also keeps the division below away from zero alpha.
        if (out[i + 3] == 0) continue;  // fully transparent stays (0, 0, 0, 0)
        for (size_t k = 0; k < 3; ++k) out[i + k] = ToByte(pixels_[i + k] / a);
    }
    return out;
}

std::shared_ptr<Texture> PixelCanvas::ToTexture() const {
    if (IsDry()) {
        const size_t bytes = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
        // Captures only the byte count, so the texture does not depend on this canvas still
        // existing when the blank pixels are made.
        return Texture::Deferred(width_, height_, [bytes] { return std::vector<std::uint8_t>(bytes, 0); });
    }
    return Texture::FromPixels(width_, height_, ToRgba8());
}

}  // namespace zv
