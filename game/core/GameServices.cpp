/*
 * Creates the long-lived services where they are missing and looks them up for callers, with one
 * shared template logging a service that is not there. Code that depends on the profile goes
 * through WhenProfileLoaded, which runs its step directly or from a waiting routine.
 */
#include "game/core/GameServices.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "game/analytics/AnalyticsService.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/cases/CustomBrawlerData.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/core/SceneTransitionManager.h"

namespace game {
namespace {

using Assets::Scripts::Services::AnalyticsService;
using Assets::Scripts::Services::DataService;

// Makes the service unless one is loaded already: awake, or in a scene still being built.
template <typename T>
T* Ensure() {
    // A null result means that nothing was made here, not that the service is missing. The walk
    // over all components catches one that has not woken yet and so is not known to Instance();
    // without it a second copy would be created.
    if (T::Instance() != nullptr) return nullptr;
    bool loaded = false;
    zv::Engine::Current().ForEachComponent([&loaded](zv::Component& c) {
        if (dynamic_cast<T*>(&c) != nullptr) loaded = true;
    });
    if (loaded) return nullptr;
    zv::GameObject* object = zv::GameObject::Create(zv::ShortTypeName<T>());
    return object->AddComponent<T>();
}

template <typename T>
T* Running(std::string_view caller) {
    T* service = T::Instance();
    if (service == nullptr)
        zv::Log::Error("[{}] No {} in the running scenes", caller, zv::ShortTypeName<T>());
    return service;
}

bool ProfileLoaded() {
    const DataService* data = DataService::Instance();
    return data != nullptr && data->IsLoaded();
}

// The deadline uses unscaled time, so slowing or pausing game time does not lengthen the wait. The
// profile is checked again at the end, so one that loads just as time runs out still counts as
// loaded.
zv::Routine WaitForProfile(std::function<void(bool)> step) {
    const double giveUp = zv::Time::unscaledTime() + kProfileWaitSeconds;
    co_await zv::WaitUntil{[giveUp] { return ProfileLoaded() || zv::Time::unscaledTime() >= giveUp; }};
    step(ProfileLoaded());
}

}  // namespace

void EnsureServices() {
    Ensure<GameCore>();
    // Only a service made here gets the catalogue's count; one already placed in a scene keeps its
    // own. The count has to be set before loading, which sizes the brawler flags by it.
    if (DataService* data = Ensure<DataService>())
        data->_brawlersCount = Assets::Scripts::BrawlerCatalogue::Get().Count();
    Ensure<AnalyticsService>();
    Ensure<SceneTransitionManager>();
    Ensure<Assets::Scripts::Custom::CustomBrawlerData>();
}

DataService* Profile(std::string_view caller) {
    return Running<DataService>(caller);
}
GameCore* Core(std::string_view caller) {
    return Running<GameCore>(caller);
}
AnalyticsService* Analytics(std::string_view caller) {
    return Running<AnalyticsService>(caller);
}
SceneTransitionManager* Transitions(std::string_view caller) {
    return Running<SceneTransitionManager>(caller);
}

void WhenProfileLoaded(zv::Component& owner, std::function<void(bool loaded)> step) {
    if (ProfileLoaded()) {
        step(true);
    } else {
        owner.StartRoutine(WaitForProfile(std::move(step)));
    }
}

}  // namespace game
