#include "game/core/CachedStringService.h"

namespace Assets::Scripts::Services {

std::unordered_map<std::int32_t, std::string>& CachedStringService::Cache() {
    static std::unordered_map<std::int32_t, std::string> _cachedText;
    return _cachedText;
}

const std::string& CachedStringService::GetCached(std::int32_t value) {
    auto& cache = Cache();
    auto it = cache.find(value);
    if (it == cache.end()) it = cache.emplace(value, std::to_string(value)).first;
    return it->second;  // map nodes never move, so the reference stays valid
}

}  // namespace Assets::Scripts::Services
