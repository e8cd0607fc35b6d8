#pragma once

#include "engine/core/HandlerList.h"

namespace zv {

// Progress of an asynchronous scene load. It is done at the end of a later frame than the request;
// with allowSceneActivation false it stops at 0.9 until activation is allowed.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    HandlerList<> completed;

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace zv
