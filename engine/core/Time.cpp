/*
 * Advances the game clock and answers time queries for the current engine. BeginFrame returns how
 * many fixed steps the frame owes; BeginFixedStep starts each one, and until EndFixedSteps
 * deltaTime and time report the fixed values.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace zv {

Time& Time::Get() {
    return Engine::Current().GetTime();
}

float Time::deltaTime() {
    const Time& t = Get();
    return t.inFixedStep_ ? t.fixedDeltaTime_ : t.deltaTime_;
}
float Time::unscaledDeltaTime() {
    return Get().unscaledDeltaTime_;
}
float Time::fixedDeltaTime() {
    return Get().fixedDeltaTime_;
}
float Time::timeScale() {
    return Get().timeScale_;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, which stops scaled time while unscaled time runs on.
    Get().timeScale_ = std::max(0.0f, scale);
}
double Time::time() {
    const Time& t = Get();
    return t.inFixedStep_ ? t.fixedTime_ : t.time_;
}
double Time::unscaledTime() {
    return Get().unscaledTime_;
}
double Time::fixedTime() {
    return Get().fixedTime_;
}
unsigned long long Time::frameCount() {
    return Get().frameCount_;
}
bool Time::inFixedTimeStep() {
    return Get().inFixedStep_;
}

int Time::BeginFrame(double realSeconds) {
    ++frameCount_;
    const double real = std::clamp(realSeconds, 0.0, static_cast<double>(kMaximumDeltaTime));
    unscaledDeltaTime_ = static_cast<float>(real);
    unscaledTime_ += real;
    deltaTime_ = static_cast<float>(real * timeScale_);
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
    int steps = 0;
    // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. The small
    // tolerance keeps rounding from delaying a step.
    while (fixedAccumulator_ + 1e-9 >= fixedDeltaTime_ && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixedDeltaTime_;
        ++steps;
    }
    // At the cap, at most one step of backlog is kept, so a slow frame cannot pile up work.
    if (steps == kMaxFixedStepsPerFrame)
        fixedAccumulator_ = std::min(fixedAccumulator_, 0.0 + fixedDeltaTime_);
    return steps;
}

void Time::BeginFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += fixedDeltaTime_;
}

void Time::EndFixedSteps() {
    inFixedStep_ = false;
}

}  // namespace zv
