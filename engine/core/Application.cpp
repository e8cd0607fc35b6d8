/*
 * Gives game code static access to the running engine's quit, pause, environment and frame-rate
 * settings by forwarding each call to Engine::Current(), so it keeps no state and needs a current
 * engine.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace zv {

void Application::Quit() {
    Engine::Current().RequestQuit();
}
bool Application::isQuitting() {
    return Engine::Current().QuitRequested();
}
bool Application::isDevelopment() {
    return Engine::Current().Config().development;
}
bool Application::isHeadless() {
    return Engine::Current().Config().headless;
}
bool Application::isPaused() {
    return Engine::Current().IsPaused();
}
int Application::targetFrameRate() {
    return Engine::Current().TargetFrameRate();
}
void Application::SetTargetFrameRate(int fps) {
    Engine::Current().SetTargetFrameRate(fps);
}

}  // namespace zv
