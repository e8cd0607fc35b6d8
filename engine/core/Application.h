#pragma once

namespace zv {

// Application-wide switches of the running engine.
class Application {
public:
    // Ends the run at the end of the frame, after OnApplicationQuit has reached every component.
    static void Quit();
    static bool isQuitting();
    // The development environment (--dev): editor ad adapter, keyboard steering, debug drawing.
    static bool isDevelopment();
    // No window and no sound device.
    static bool isHeadless();
    static bool isPaused();
    static int targetFrameRate();
    // Frames per second the window loop aims at; -1 means as fast as vertical sync allows.
    static void SetTargetFrameRate(int fps);
};

}  // namespace zv
