#pragma once

#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zv {

class Component;
class GameObject;
class Object;

struct EngineConfig {
    // No window and no sound device; frames last frameTime and end only once every worker job
    // handed in has finished (see TaskScheduler), so runs repeat exactly.
    bool headless = true;
    bool development = false;
    // Length of one headless frame in seconds (windowed runs measure real time).
    double frameTime = 1.0 / 60.0;
    // Seed of every random draw; unset means a fresh seed per run.
    std::optional<std::uint64_t> seed;
    // Start of the device clock; unset means the system clock.
    std::optional<DateTime> now;
    unsigned workerThreads = 2;
    // For a window run: every core but one (at least one, at most seven), to paint pictures
    // ahead and a frame's new pictures at once. Headless runs keep the default: their results do
    // not depend on how many workers there are.
    static unsigned WindowWorkerThreads();
    // Persistent data folder (--data-dir); unset means $ZV_DATA_DIR, else the XDG data folder.
    std::optional<std::filesystem::path> dataDir;
};

// The engine instance: owns time, the random source, the clock, scenes, routines, tasks and the
// frame systems, and runs the frame loop one Tick at a time. One engine is current at a time (the
// static accessors of Time, Random, SceneManager … read it); tests make one per case.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Shuts down (if not done yet) and stops being current.
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();

    const EngineConfig& Config() const { return config_; }
    Time& GetTime() { return time_; }
    Random& GetRandom() { return random_; }
    Clock& GetClock() { return clock_; }
    SceneManager& Scenes() { return scenes_; }
    RoutineScheduler& Routines() { return routines_; }
    TaskScheduler& Tasks() { return tasks_; }

    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        systems_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T&>(*systems_.back());
    }
    template <typename T>
    T* FindSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    // Every system that is (or implements) T, in the order they were added.
    template <typename T>
    std::vector<T*> SystemsOf() const {
        std::vector<T*> out;
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) out.push_back(t);
        return out;
    }
    // The system of type T, made (default-constructed) on first use.
    template <typename T>
    T& System() {
        if (T* t = FindSystem<T>()) return *t;
        return AddSystem<T>();
    }

    // One frame that lasted `realSeconds`.
    void Tick(double realSeconds);
    // Headless helpers: frames of the configured frame time.
    void RunFrames(int frames);
    void RunSeconds(double seconds);
    // Runs frames until `done` holds (checked after each frame) or maxFrames have run.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 100000);

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // True once OnApplicationQuit has been delivered: the loop should stop.
    bool HasQuit() const { return quitDelivered_; }
    // Sends OnApplicationPause(paused) to every live component (the application went to or came
    // back from the background).
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Drops the discardable worker jobs not started yet, waits for the other pending tasks such as
    // file writes (running queued ones on this thread; at most drainSeconds of wall time, logged
    // while it lasts), then destroys every scene and waits for what that asked for. Called by the
    // destructor when not called before.
    void Shutdown(double drainSeconds = kShutdownBoundSeconds);
    // How long a quit waits for required work at most: far beyond any write on a healthy disk
    // under any load, short of a hang.
    static constexpr double kShutdownBoundSeconds = 60.0;

    // Object-model plumbing (called by GameObject, Component, Transform, SceneManager).
    void OnComponentAttached(Component* component);
    void OnActiveChanged(GameObject* object);
    void SetComponentEnabled(Component* component, bool enabled);
    void QueueDestroy(Object* object);
    void DestroyNow(GameObject* object);
    void ProcessDestroys();
    void AwakenScene(Scene& scene);
    void Reparent(GameObject* object, GameObject* newParent);
    void SetSiblingIndex(GameObject* object, int index);
    // Calls fn for every live component of every loaded scene, in hierarchy order.
    void ForEachComponent(const std::function<void(Component&)>& fn);

    size_t FrameListSize() const { return frameList_.size(); }

private:
    void PropagateActive(GameObject& object, bool parentActive);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void AwakeAndEnable(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void TearDown(GameObject& object);
    void TearDown(Component& c);
    void DestroyComponentNow(Component* c);
    void RunStarts();
    template <typename Fn>
    void ForFrameList(unsigned char bit, Fn&& fn);
    void CompactFrameList();
    void DeliverQuit();
    void FinishTasks(double boundSeconds);

    EngineConfig config_;
    Time time_;
    Random random_;
    Clock clock_;
    TaskScheduler tasks_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;

    std::vector<Component*> frameList_;
    bool frameListDirty_ = false;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;

    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    bool paused_ = false;
    bool shutDown_ = false;
    int targetFrameRate_ = -1;
    Engine* previous_ = nullptr;
};

}  // namespace zv
