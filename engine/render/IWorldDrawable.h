#pragma once

namespace zv {

class Camera;
class Graphics;

// Something drawn in the world pass of a camera, sorted with the others by sorting order, then
// from far to near (larger z first), then in the order they were registered.
class IWorldDrawable {
public:
    virtual ~IWorldDrawable() = default;
    virtual int SortingOrder() const = 0;
    virtual float SortingDepth() const = 0;
    // Layer of the object, matched against the camera's culling mask.
    virtual int DrawLayer() const = 0;
    virtual void DrawWorld(Graphics& graphics, const Camera& camera) = 0;
};

}  // namespace zv
