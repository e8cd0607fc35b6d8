#include "engine/platform/NtpClient.h"

#include "engine/core/Log.h"

// A page has no UDP, so no server is asked: the answer is at once what the desktop client gives
// when every server failed, and the game's clock stays the device's (as with --now). No server
// order is drawn either (ShuffleServers is the desktop client's alone).

namespace zv {

NtpQueryResult NtpClient::Query(const NtpServer&, int, NtpTimestamp) {
    return {std::nullopt, "в браузере нет UDP"};
}

Task<std::optional<DateTime>> NtpClient::GetNetworkTimeAsync(int) {
    Log::Info("[NtpClient] A page cannot send UDP: no time server is asked");
    Log::Warning("Не удалось получить время с любого сервера. Используется локальное время.");
    co_return std::nullopt;
}

}  // namespace zv
