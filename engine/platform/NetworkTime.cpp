/*
 * Forwards network-time requests to the installed source, at first an NtpClient, and answers with
 * no value when there is none.
 */
#include "engine/platform/NetworkTime.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/NtpClient.h"
#include "engine/platform/NtpSettings.h"

namespace zv {

NetworkTime& NetworkTime::Get() {
    return Engine::Current().System<NetworkTime>();
}

NetworkTime::NetworkTime()
    : source_(std::make_shared<NtpClient>(NtpSettings::FromEnvironment(Engine::Current().Config()))) {}

Task<std::optional<DateTime>> NetworkTime::GetNetworkTimeAsync(int timeoutMilliseconds) {
    // The copy lives in the coroutine's frame, so Install may replace source_ while the request is
    // still waiting.
    const std::shared_ptr<INetworkTimeSource> source = source_;
    if (!source) {
        Log::Warning("[NetworkTime::GetNetworkTimeAsync] No network-time source is installed");
        co_return std::nullopt;
    }
    co_return co_await source->GetNetworkTimeAsync(timeoutMilliseconds);
}

}  // namespace zv
