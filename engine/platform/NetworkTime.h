#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>

namespace zv {

// Something that can tell the time from the network.
class INetworkTimeSource {
public:
    virtual ~INetworkTimeSource() = default;
    // The local time, or no value when the time could not be had.
    virtual Task<std::optional<DateTime>> GetNetworkTimeAsync(int timeoutMilliseconds) = 0;
};

// The running engine's network time: an NtpClient over the servers of NtpSettings unless something
// else is installed (tests install a fake or a client of their own servers). One per engine.
class NetworkTime : public EngineSystem {
public:
    static NetworkTime& Get();

    NetworkTime();
    void Install(std::shared_ptr<INetworkTimeSource> source) { source_ = std::move(source); }
    const INetworkTimeSource* Source() const { return source_.get(); }

    // Main thread. The source stays alive until the request ends, even if another is installed.
    Task<std::optional<DateTime>> GetNetworkTimeAsync(int timeoutMilliseconds);

private:
    std::shared_ptr<INetworkTimeSource> source_;
};

}  // namespace zv
