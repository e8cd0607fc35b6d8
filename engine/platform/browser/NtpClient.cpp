#include "engine/platform/NtpClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <utility>

// A page has no UDP, so no server is asked: the answer is at once what the desktop client gives
// when every server failed, and the game's clock stays the device's (as with --now).

namespace zv {

std::vector<NtpServer> NtpClient::ShuffleServers(const std::vector<NtpServer>& servers) {
    std::vector<NtpServer> order = servers;
    Random& random = Engine::Current().GetRandom();
    for (int n = static_cast<int>(order.size()); n > 1;) {
        const int j = random.NextInt(0, n);
        --n;
        std::swap(order[static_cast<size_t>(j)], order[static_cast<size_t>(n)]);
    }
    return order;
}

NtpQueryResult NtpClient::Query(const NtpServer&, int, NtpTimestamp) {
    return {std::nullopt, "в браузере нет UDP"};
}

Task<std::optional<DateTime>> NtpClient::GetNetworkTimeAsync(int) {
    Log::Info("[NtpClient] A page cannot send UDP: no time server is asked");
    Log::Warning("Не удалось получить время с любого сервера. Используется локальное время.");
    co_return std::nullopt;
}

}  // namespace zv
