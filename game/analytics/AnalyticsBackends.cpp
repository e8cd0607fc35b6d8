#include "game/analytics/AnalyticsBackends.h"

#include "engine/core/Engine.h"
#include "engine/platform/Paths.h"

#include <fmt/format.h>

#include <random>

namespace game::analytics {
namespace {

// 128 random bits as 32 hexadecimal digits; drawn apart from the game's seeded random source.
std::string NewSessionId() {
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", device());
    return id;
}

}  // namespace

AnalyticsBackends& AnalyticsBackends::Get() {
    return zv::Engine::Current().System<AnalyticsBackends>();
}

std::filesystem::path AnalyticsBackends::Folder() {
    return zv::Paths::PersistentDataPath() / "analytics";
}

AnalyticsBackends::AnalyticsBackends()
    : sessionId_(NewSessionId()), collector_(sessionId_), journal_(Folder() / "events.jsonl", sessionId_) {}

void AnalyticsBackends::Send(const std::string& eventName) {
    sent_.push_back(eventName);
    collector_.ReportEvent(eventName);
    journal_.LogEvent(eventName);
}

}  // namespace game::analytics
