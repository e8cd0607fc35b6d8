#pragma once

#include <chrono>

namespace zv {

class Engine;

// Opens the window of a start whose first scene is already loaded, giving the scene a head start:
// frames run without a window while the scene holds its frames (the main menu waiting for its
// profile, read on a worker), for `patience` at most; then the pictures it would show are handed
// to the workers and the window opens while they are painted (opening one takes a few hundred
// milliseconds). The engine's RenderSystem must have been made with `openLater`. False when the
// window cannot be opened.
bool OpenWindowAfterHeadStart(Engine& engine,
                              std::chrono::milliseconds patience = std::chrono::milliseconds(100));

}  // namespace zv
