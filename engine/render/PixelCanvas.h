#pragma once

#include "engine/core/Color.h"
#include "engine/render/Paint.h"
#include "engine/render/Shape.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace zv {

enum class BlendMode {
    Normal,  // source over
    Add,     // light: glows and sparkles
};

struct FillStyle {
    BlendMode blend = BlendMode::Normal;
    // Width in pixels of the soft edge: 1 is plain anti-aliasing, more is a blur (shadows, glows).
    float feather = 1.0f;
    float opacity = 1.0f;
    // Only the part inside this shape is painted (for patterns on a body, shading inside a panel).
    const Shape* clip = nullptr;
};

// A CPU picture to paint on: anti-aliased shapes (by their distance fields' coverage) filled with
// colours or gradients, soft shadows, blending, and other canvases drawn in at any scale. Pixels
// are premultiplied floats while painting; ToTexture hands out straight-alpha RGBA8. Coordinates
// are pixels from the top-left, y down; pixel (x, y) has its centre at (x + 0.5, y + 0.5).
class PixelCanvas {
public:
    // While one lives on a thread, the canvases made there have a size and no pixels: painting on
    // them does nothing, so running a recipe tells its picture's size and name at almost no cost.
    class DryRun {
    public:
        DryRun();
        ~DryRun();
        DryRun(const DryRun&) = delete;
        DryRun& operator=(const DryRun&) = delete;
        // A dry run is under way on this thread (shapes skip their baking then too).
        static bool Active();
    };

    PixelCanvas(int width, int height);
    static PixelCanvas FromTexture(const Texture& texture);

    int width() const { return width_; }
    int height() const { return height_; }
    // Made during a dry run: a size and nothing to paint on.
    bool IsDry() const { return pixels_.empty(); }

    void Clear(Color color = Color::Clear());
    void Fill(const Shape& shape, const Paint& paint, const FillStyle& style = {});
    // The shape, moved by `offset` and blurred over `blur` pixels, in `color` (a drop shadow).
    void Shadow(const Shape& shape, Vector2 offset, float blur, Color color);
    // Keeps only what lies inside the shape (anti-aliased at its edge); the rest turns transparent.
    void KeepInside(const Shape& shape);
    // Another canvas with its top-left at (x, y), scaled (area-averaged when shrinking, bilinear
    // when enlarging) and blended over this one.
    void Draw(const PixelCanvas& source, float x, float y, float scale = 1.0f, float opacity = 1.0f);

    // Straight alpha, as stored in a texture.
    Color GetPixel(int x, int y) const;
    std::vector<std::uint8_t> ToRgba8() const;
    std::shared_ptr<Texture> ToTexture() const;

private:
    struct Span {
        int x0, y0, x1, y1;  // pixel rows and columns, end exclusive
    };
    Span Clamp(const Shape::Bounds& b) const;
    Color SampleArea(float x0, float y0, float x1, float y1) const;
    Color SampleBilinear(float x, float y) const;
    Color Premultiplied(int x, int y) const;

    int width_;
    int height_;
    std::vector<float> pixels_;  // premultiplied RGBA, rows top to bottom
};

}  // namespace zv
