#pragma once

#include <functional>

// The window loop: calls `frame` with the real length of the previous frame in seconds, once per
// displayed frame, until it returns false; then calls `done` and returns what it returns. On the
// desktop this is a loop paced to the target frame rate. In the browser each frame is a callback
// of the page's animation frames, so the call never returns: the page stays alive after `done`.
int RunFrameLoop(std::function<bool(double)> frame, std::function<int()> done);
