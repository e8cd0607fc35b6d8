#pragma once

namespace zv {

// Frame time of the running engine. Scaled values stop while timeScale is 0; unscaled ones go on.
// All values are seconds.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    // Scaled time since the engine started.
    static double time();
    static double unscaledTime();
    static double fixedTime();
    static unsigned long long frameCount();
    // Scaled time of the frame being simulated: the fixed step's time inside FixedUpdate.
    static bool inFixedTimeStep();

    // Engine side.
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
    static constexpr int kMaxFixedStepsPerFrame = 8;

    // Starts a frame that lasted `realSeconds`; returns how many fixed steps it owes.
    int BeginFrame(double realSeconds);
    void BeginFixedStep();
    void EndFixedSteps();
    void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }

private:
    static Time& Get();

    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    unsigned long long frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace zv
