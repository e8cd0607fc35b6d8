#include "engine/core/Engine.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

namespace zv {
namespace {

Engine* current = nullptr;

// Index loop: a system may be made inside another system's callback (a first tween started from a
// collision callback), and appending it must not invalidate the loop.
void CallSystems(const std::vector<std::unique_ptr<EngineSystem>>& systems,
                 void (EngineSystem::*callback)()) {
    for (size_t i = 0; i < systems.size(); ++i) (systems[i].get()->*callback)();
}

std::uint64_t FreshSeed() {
    return (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
}

}  // namespace

unsigned EngineConfig::WindowWorkerThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, 8u) - 1u;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed.value_or(FreshSeed())),
      tasks_(config_.workerThreads),
      previous_(current) {
    current = this;
    if (config_.now) clock_.SetFixed(*config_.now);
    // Systems hear scene loads and unloads (index loops, as in CallSystems).
    scenes_.sceneLoaded.Add([this](Scene& scene) {
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneLoaded(scene);
    });
    scenes_.sceneUnloaded.Add([this](Scene& scene) {
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneUnloaded(scene);
    });
}

Engine::~Engine() {
    Shutdown();
    current = previous_;
}

Engine& Engine::Current() {
    if (current == nullptr) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

// ---- frame loop ----

void Engine::Tick(double realSeconds) {
    const int fixedSteps = time_.BeginFrame(realSeconds);
    CallSystems(systems_, &EngineSystem::OnInput);
    RunStarts();  // components enabled last frame start before their first FixedUpdate
    for (int i = 0; i < fixedSteps; ++i) {
        time_.BeginFixedStep();
        ForFrameList(Component::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        CallSystems(systems_, &EngineSystem::OnFixedStep);
    }
    time_.EndFixedSteps();
    RunStarts();
    ForFrameList(Component::kUpdate, [](Component& c) { c.Update(); });
    // Continuations first, so a routine waiting for a task's result sees it on the same frame.
    if (config_.headless) {
        tasks_.RunDueContinuations();
    } else {
        tasks_.RunContinuations();
    }
    routines_.Tick();
    CallSystems(systems_, &EngineSystem::OnAnimate);
    ForFrameList(Component::kLateUpdate, [](Component& c) { c.LateUpdate(); });
    CallSystems(systems_, &EngineSystem::OnRender);

    ProcessDestroys();
    if (quitRequested_ && !quitDelivered_) DeliverQuit();
    if (!quitDelivered_) scenes_.ApplyPendingLoad();
    CompactFrameList();
    CallSystems(systems_, &EngineSystem::OnEndOfFrame);
    // Headless frames take no real time, so worker jobs land by rule, not by the machine's load:
    // a frame ends once every job handed in has finished; their continuations run next frame.
    if (config_.headless) tasks_.EndHeadlessFrame();
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitDelivered_; ++i) Tick(config_.frameTime);
}

void Engine::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(seconds / config_.frameTime + 0.5));
}

bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !quitDelivered_; ++i) {
        Tick(config_.frameTime);
        if (done()) return true;
    }
    return done();
}

template <typename Fn>
void Engine::ForFrameList(unsigned char bit, Fn&& fn) {
    // Components enabled during the pass are appended and wait for their Start.
    const size_t count = frameList_.size();
    const char* name = bit == Component::kUpdate        ? "Update"
                       : bit == Component::kFixedUpdate ? "FixedUpdate"
                                                        : "LateUpdate";
    for (size_t i = 0; i < count; ++i) {
        Component* c = frameList_[i];
        if (c == nullptr || !c->started_ || (c->callbacks_ & bit) == 0) continue;
        SafeCall(*c, name, [&] { fn(*c); });
        if (c->callbacks_ == 0) frameListDirty_ = true;  // it overrides none of them
    }
}

void Engine::RunStarts() {
    // Start may enable further components; they start in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        if (c == nullptr || c->started_) continue;
        if (!c->enableCalled_) continue;  // disabled again before its Start: waits for the next enable
        c->started_ = true;
        SafeCall(*c, "Start", [c] { c->Start(); });
    }
    std::erase_if(pendingStart_,
                  [](const Ref<Component>& r) { return !r || r->started_ || !r->enableCalled_; });
}

void Engine::CompactFrameList() {
    if (!frameListDirty_) return;
    size_t out = 0;
    for (Component* c : frameList_) {
        if (c == nullptr || c->callbacks_ == 0) {
            if (c != nullptr) c->frameSlot_ = -1;
            continue;
        }
        c->frameSlot_ = static_cast<int>(out);
        frameList_[out++] = c;
    }
    frameList_.resize(out);
    frameListDirty_ = false;
}

// ---- lifecycle ----

void Engine::OnComponentAttached(Component* c) {
    GameObject* go = c->gameObject();
    if (go->activeInHierarchy() && scenes_.BuildingScene() != go->scene()) AwakeAndEnable(*c);
}

void Engine::AwakeAndEnable(Component& c) {
    if (c.IsDestroying()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        SafeCall(c, "Awake", [&c] { c.Awake(); });
    }
    if (c.enabled_ && c.gameObject()->activeInHierarchy() && !c.IsDestroying()) Enable(c);
}

void Engine::Enable(Component& c) {
    if (c.enableCalled_) return;
    c.enableCalled_ = true;
    if (dynamic_cast<Transform*>(&c) == nullptr) {
        if (c.frameSlot_ < 0 && c.callbacks_ != 0) {
            c.frameSlot_ = static_cast<int>(frameList_.size());
            frameList_.push_back(&c);
        }
        if (!c.started_) pendingStart_.emplace_back(&c);
    }
    SafeCall(c, "OnEnable", [&c] { c.OnEnable(); });
}

void Engine::Disable(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    if (c.frameSlot_ >= 0) {
        frameList_[static_cast<size_t>(c.frameSlot_)] = nullptr;
        c.frameSlot_ = -1;
        frameListDirty_ = true;
    }
    SafeCall(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Engine::SetComponentEnabled(Component* c, bool enabled) {
    if (c->enabled_ == enabled) return;
    c->enabled_ = enabled;
    if (!c->awoken_ || !c->gameObject()->activeInHierarchy()) return;
    if (enabled) {
        Enable(*c);
    } else {
        Disable(*c);
    }
}

void Engine::OnActiveChanged(GameObject* object) {
    const GameObject* parent = object->Parent();
    PropagateActive(*object, parent == nullptr || parent->activeInHierarchy());
}

void Engine::PropagateActive(GameObject& object, bool parentActive) {
    const bool now = parentActive && object.activeSelf();
    if (now == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = now;
    if (now) {
        Activate(object);
    } else {
        Deactivate(object);
    }
    // Index loop: callbacks may change the children.
    for (size_t i = 0; i < object.children_.size(); ++i) {
        PropagateActive(*object.children_[i], object.activeInHierarchy_);
    }
}

void Engine::Activate(GameObject& object) {
    if (scenes_.BuildingScene() == object.scene()) return;  // the scene wakes as a whole afterwards
    for (size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
        AwakeAndEnable(*object.components_[i]);
    }
}

void Engine::Deactivate(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        Disable(c);
        routines_.StopAll(&c);
    }
}

void Engine::AwakenScene(Scene& scene) {
    // A snapshot: an Awake that moves its root to the persistent set shifts the list, and an
    // index walk would then skip the next root. Roots made during Awake wake as they are made.
    std::vector<Ref<GameObject>> roots(scene.roots_.size());
    for (size_t i = 0; i < roots.size(); ++i) roots[i] = scene.roots_[i].get();
    for (const Ref<GameObject>& root : roots) {
        if (GameObject* o = root.Get()) o->ForEachInHierarchy([this](GameObject& each) { Activate(each); });
    }
}

void Engine::QueueDestroy(Object* object) {
    pendingDestroy_.emplace_back(object);
}

void Engine::ProcessDestroys() {
    // Destroy callbacks may queue more destroys; they are handled in the same pass.
    for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
        Object* o = pendingDestroy_[i].Get();
        if (o == nullptr) continue;
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            DestroyNow(go);
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            DestroyComponentNow(c);
        }
    }
    pendingDestroy_.clear();
}

void Engine::TearDown(Component& c) {
    c.destroying_ = true;
    Disable(c);
    routines_.StopAll(&c);
    if (c.awoken_) SafeCall(c, "OnDestroy", [&c] { c.OnDestroy(); });
}

void Engine::TearDown(GameObject& object) {
    object.destroying_ = true;
    for (size_t i = 0; i < object.components_.size(); ++i) TearDown(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i) TearDown(*object.children_[i]);
}

void Engine::DestroyNow(GameObject* object) {
    Ref<GameObject> ref(object);
    TearDown(*object);
    if (!ref) return;  // a callback already took it away
    std::unique_ptr<GameObject> owned = object->Detach();
    // `owned` goes out of scope here: children and components are freed, their refs read empty.
}

void Engine::DestroyComponentNow(Component* c) {
    Ref<Component> ref(c);
    TearDown(*c);
    if (!ref) return;
    auto& list = c->gameObject()->components_;
    std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void Engine::Reparent(GameObject* object, GameObject* newParent) {
    std::unique_ptr<GameObject> owned = object->Detach();
    Scene* scene = newParent != nullptr ? newParent->scene() : object->scene();
    object->parent_ = newParent;
    if (newParent != nullptr) {
        newParent->children_.push_back(std::move(owned));
    } else {
        scene->roots_.push_back(std::move(owned));
    }
    object->SetSceneRecursive(scene);
    PropagateActive(*object, newParent == nullptr || newParent->activeInHierarchy());
}

void Engine::SetSiblingIndex(GameObject* object, int index) {
    auto& list = object->parent_ != nullptr ? object->parent_->children_ : object->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
}

void Engine::ForEachComponent(const std::function<void(Component&)>& fn) {
    std::vector<Ref<Component>> all;
    for (Scene* scene : scenes_.LoadedScenes()) {
        for (size_t i = 0; i < scene->roots_.size(); ++i) {
            scene->roots_[i]->ForEachInHierarchy([&all](GameObject& o) {
                for (auto& c : o.components_) all.emplace_back(c.get());
            });
        }
    }
    for (auto& r : all)
        if (r && !r->IsDestroying()) fn(*r);
}

// ---- application ----

void Engine::SetPaused(bool paused) {
    paused_ = paused;
    ForEachComponent([paused](Component& c) {
        if (c.awoken_) SafeCall(c, "OnApplicationPause", [&c, paused] { c.OnApplicationPause(paused); });
    });
}

void Engine::DeliverQuit() {
    quitDelivered_ = true;
    ForEachComponent([](Component& c) {
        if (c.awoken_) SafeCall(c, "OnApplicationQuit", [&c] { c.OnApplicationQuit(); });
    });
}

void Engine::Shutdown(double drainSeconds) {
    if (shutDown_) return;
    shutDown_ = true;
    // Pictures and sounds made ahead are not worth waiting for; writes are, as long as they take
    // within the bound, and the main thread runs queued ones itself rather than wait for a worker.
    const auto start = WorkerPool::Clock::now();
    if (const size_t dropped = tasks_.CancelDiscardable(); dropped > 0)
        Log::Info("[Engine::Shutdown] {} pictures and sounds made ahead of need were dropped", dropped);
    FinishTasks(drainSeconds);
    scenes_.UnloadAll();
    routines_.StopEverything();
    // What the unloaded objects asked for on their way out, within what is left of the bound.
    const double spent = std::chrono::duration<double>(WorkerPool::Clock::now() - start).count();
    FinishTasks(std::max(drainSeconds - spent, 0.0));
    systems_.clear();
}

void Engine::FinishTasks(double boundSeconds) {
    if (tasks_.Finish(boundSeconds)) return;
    // Abandoned jobs finish when the workers are joined; their continuations are dropped then.
    Log::Error("[Engine::Shutdown] {} pending tasks did not finish within {} s; they are abandoned",
               tasks_.Outstanding(), boundSeconds);
}

}  // namespace zv
