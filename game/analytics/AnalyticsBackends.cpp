#include "game/analytics/AnalyticsBackends.h"

#include "engine/core/Engine.h"
#include "engine/platform/Paths.h"

#include <fmt/format.h>

namespace game::analytics {
namespace {

// Salt of the session id's own random source, so the id neither takes draws from the game nor
// changes with what the game drew before it.
constexpr std::uint64_t kSessionSalt = 0x5E55'10A1'D000'0001ULL;

// 128 bits as 32 hexadecimal digits, from the engine's seed: a run with --seed N always has the
// same id (and so the same journal), an unseeded run a fresh one.
std::string NewSessionId() {
    zv::Random random = zv::Engine::Current().GetRandom().Derive(kSessionSalt);
    return fmt::format("{:016x}{:016x}", random.NextU64(), random.NextU64());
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
