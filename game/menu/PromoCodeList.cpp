/*
 * Reads the promo codes from JSON and derives the preference keys that mark them as used. Load is
 * strict and throws at the first problem; Get calls it once and turns a failure into an empty
 * list.
 */
#include "game/menu/PromoCodeList.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"
#include "game/core/TextCase.h"

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>

PromoCodeList PromoCodeList::Load(const std::filesystem::path& path) {
    const nlohmann::json doc = nlohmann::json::parse(zv::FileSystem::ReadAllText(path));
    PromoCodeList list;
    std::set<std::string> keys;
    for (const nlohmann::json& item : doc.at("codes")) {
        std::string code = item.at("code").get<std::string>();
        if (code.empty()) throw std::runtime_error("an empty code");
        // The set holds lower-case keys while the list keeps the file's spelling. "Gift" followed
        // by "GIFT" gives the key "gift" twice, so the second insert fails and the whole load is
        // refused.
        if (!keys.insert(UsedKey(code)).second) throw std::runtime_error("'" + code + "' is listed twice");
        // Must copy the code before the move below empties it. A missing firstStart counts as
        // false.
        if (item.value("firstStart", false)) list.firstStartCodes.push_back(code);
        list.codes.push_back(std::move(code));
    }
    // The last code is shown to every player: a list without one cannot be built.
    if (list.codes.empty()) throw std::runtime_error("no code");
    return list;
}

const PromoCodeList& PromoCodeList::Get() {
    // Initialised on the first call, once even across threads. A failed read is kept as well, so a
    // corrected file is picked up only after a restart.
    static const PromoCodeList list = [] {
        const std::filesystem::path path = zv::Paths::AssetsPath() / "promo_codes.json";
        try {
            return Load(path);
        } catch (const std::exception& e) {
            zv::Log::Error("[PromoCodeList::Get] Refused '{}': {}; no promo code pays", path.string(),
                           e.what());
            return PromoCodeList();
        }
    }();
    return list;
}

std::string PromoCodeList::UsedKey(std::string_view code) {
    return game::ToLowerCase(code);
}

std::vector<std::string> PromoCodeList::FirstStartKeys() const {
    std::vector<std::string> keys;
    for (const std::string& code : firstStartCodes) keys.push_back(UsedKey(code));
    return keys;
}
