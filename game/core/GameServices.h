#pragma once

#include <string_view>

class GameCore;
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

}  // namespace game
