#pragma once

namespace zv {

class Graphics;

// Drawn over the world in reference pixels (the UI's overlay canvases), after every camera.
class IRenderLayer {
public:
    virtual ~IRenderLayer() = default;
    // Before any camera of the frame draws (bring layout up to date).
    virtual void PrepareFrame() {}
    virtual void DrawOverlay(Graphics& graphics) = 0;
};

}  // namespace zv
