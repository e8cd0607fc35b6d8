#pragma once

namespace zv {

// Display quality switches of the running engine.
class QualitySettings {
public:
    // 0 turns vertical sync off (the frame rate then follows Application::SetTargetFrameRate);
    // 1 waits for every display refresh.
    static void SetVSyncCount(int count);
    static int vSyncCount();
};

}  // namespace zv
