#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Assets::Scripts::Services {

// Decimal texts of integers for labels that are refreshed often (currency counters, statistics):
// each distinct value is formatted once, and the same text object comes back every time after.
// Main thread only.
class CachedStringService {
public:
    static const std::string& GetCached(std::int32_t value);

private:
    static std::unordered_map<std::int32_t, std::string>& Cache();
};

}  // namespace Assets::Scripts::Services
