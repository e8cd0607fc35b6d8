/*
 * Loads one named list of strings from a JSON file, all or nothing: a failure is logged and gives
 * an empty list.
 */
#include "game/scenes/TextList.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"

#include <nlohmann/json.hpp>

namespace game {

std::vector<std::string> ReadTextList(const std::filesystem::path& file, const char* key,
                                      const char* caller) {
    std::vector<std::string> texts;
    try {
        const nlohmann::json doc = nlohmann::json::parse(zv::FileSystem::ReadAllText(file));
        for (const nlohmann::json& text : doc.at(key)) texts.push_back(text.get<std::string>());
    } catch (const std::exception& e) {
        zv::Log::Error("[{}] Could not read the list '{}' of '{}': {}", caller, key, file.string(), e.what());
        // Drops what was read before the failure: with ["a", 5] the "a" is already in when 5
        // throws.
        texts.clear();
    }
    return texts;
}

}  // namespace game
