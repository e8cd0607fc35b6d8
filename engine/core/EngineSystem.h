#pragma once

namespace zv {

class Scene;

// A subsystem the engine calls at fixed points of every frame (physics, tweens, drawing, input).
// The frame order is: OnInput, fixed steps (FixedUpdate then OnFixedStep, each), Start, Update,
// routines and task continuations, OnAnimate, LateUpdate, OnRender, end of frame (destroys, scene
// load), OnEndOfFrame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}
    virtual void OnFixedStep() {}
    virtual void OnAnimate() {}
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}
    virtual void OnSceneLoaded(Scene& /*scene*/) {}
    virtual void OnSceneUnloaded(Scene& /*scene*/) {}
};

}  // namespace zv
