/*
 * Turns JSON files of the assets folder into the values the loading scenes show, so that bad data
 * costs content and not the scene. The disclaimer and the backgrounds go through ReadJson, which
 * turns an exception into a logged empty result; the tips go through ReadTextList. The readers
 * then check the shape of the document, and Backgrounds also vets its entries one by one with
 * Recipe.
 */
#include "game/scenes/LoadingContent.h"

#include "game/scenes/TextList.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace game {
namespace {

using nlohmann::json;

// The parsed file, or nothing (logged) when it is missing or malformed.
std::optional<json> ReadJson(const std::filesystem::path& file, const char* operation) {
    try {
        return json::parse(zv::FileSystem::ReadAllText(file));
    } catch (const std::exception& e) {
        zv::Log::Error("[LoadingContent::{}] Could not read '{}': {}", operation, file.string(), e.what());
        return std::nullopt;
    }
}

// Gives nothing for an entry whose name is empty or absent, or whose colour or pattern is not
// recognised. A key of the wrong type, or an entry that is no object, makes json::value throw
// instead, so the caller has to catch.
std::optional<art::LoadingBackgroundRecipe> Recipe(const json& entry) {
    const auto text = [&](const char* key) { return entry.value(key, std::string()); };
    const auto top = art::LoadingBackgroundArt::ParseColor(text("top"));
    const auto bottom = art::LoadingBackgroundArt::ParseColor(text("bottom"));
    const auto pattern = art::LoadingBackgroundArt::PatternNamed(text("pattern"));
    if (text("name").empty() || !top || !bottom || !pattern) return std::nullopt;
    return art::LoadingBackgroundRecipe{text("name"), *top, *bottom, *pattern};
}

}  // namespace

std::vector<std::string> LoadingContent::Tips(const std::filesystem::path& assets) {
    return ReadTextList(assets / "loading_tips.json", "tips", "LoadingContent::Tips");
}

Disclaimer LoadingContent::ReadDisclaimer(const std::filesystem::path& assets) {
    const auto doc = ReadJson(assets / "disclaimer.json", "ReadDisclaimer");
    if (!doc || !doc->is_object()) return {};
    try {
        // An absent key gives an empty string, while a wrong type such as "title": 5 throws and
        // loses both fields.
        return {doc->value("title", std::string()), doc->value("text", std::string())};
    } catch (const std::exception& e) {
        zv::Log::Error("[LoadingContent::ReadDisclaimer] Malformed disclaimer: {}", e.what());
        return {};
    }
}

std::vector<art::LoadingBackgroundRecipe> LoadingContent::Backgrounds(const std::filesystem::path& assets) {
    const auto doc = ReadJson(assets / "loading_screens.json", "Backgrounds");
    std::vector<art::LoadingBackgroundRecipe> recipes;
    // The order matters: `doc` is tested before it is dereferenced, and the key before it is
    // indexed, because operator[] on a const json needs the key to exist.
    if (!doc || !doc->is_object() || !doc->contains("backgrounds") || !(*doc)["backgrounds"].is_array()) {
        if (doc) zv::Log::Error("[LoadingContent::Backgrounds] No list of backgrounds");
        return recipes;
    }
    for (const json& entry : (*doc)["backgrounds"]) {
        std::optional<art::LoadingBackgroundRecipe> recipe;
        // The try sits inside the loop so that one bad entry is skipped and the rest still load,
        // in file order.
        try {
            recipe = Recipe(entry);
        } catch (const std::exception&) {
            recipe.reset();  // a field of the wrong type
        }
        if (recipe) {
            recipes.push_back(std::move(*recipe));
        } else {
            zv::Log::Error("[LoadingContent::Backgrounds] Skipped a malformed background: {}", entry.dump());
        }
    }
    return recipes;
}

}  // namespace game
