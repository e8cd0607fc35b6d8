#pragma once

#include <functional>
#include <string_view>

class GameCore;

namespace zv {
class Component;
}
class SceneTransitionManager;

namespace Assets::Scripts::Services {
class AnalyticsService;
class DataService;
}  // namespace Assets::Scripts::Services

// The long-lived services every scene runs over, and one way to reach each of them.
namespace game {

// Makes the services that do not exist yet, each on its own object and waking in this order:
// GameCore, DataService (sized to the brawler catalogue), AnalyticsService, SceneTransitionManager,
// CustomBrawlerData (the custom brawlers' pictures, which the mini-games' players may wear).
// They survive scene changes, so only the first scene makes them; the scene registry runs this
// before every scene's builder but the boot chain's, so a scene started on its own has them too.
void EnsureServices();

// The running service, or nullptr with an error naming `caller` ("AllScript::OpenShop") and the
// missing service: a caller that gets nullptr changes nothing.
Assets::Scripts::Services::DataService* Profile(std::string_view caller);
GameCore* Core(std::string_view caller);
Assets::Scripts::Services::AnalyticsService* Analytics(std::string_view caller);
SceneTransitionManager* Transitions(std::string_view caller);

// Real seconds a step that reads the profile waits for it to load.
inline constexpr double kProfileWaitSeconds = 5.0;

// Runs `step` once the profile service has loaded: at once when it has, else from a routine of
// `owner` (which ends with it) within kProfileWaitSeconds of real time. `step` gets whether the
// profile is loaded: false when it did not load in time, so the step can leave the profile alone.
void WhenProfileLoaded(zv::Component& owner, std::function<void(bool loaded)> step);

}  // namespace game
