#pragma once

#include "engine/platform/Prefs.h"
#include "game/core/SaveUserData.h"
#include "game/core/Utf8BomFile.h"
#include "tests/game/menu/MenuFixture.h"

#include <optional>

namespace menu_test {

using Assets::Scripts::Services::SaveUserData;

// The menu over a registered player, with what the profile file holds after the writes in flight.
class ProfileWorld : public MenuWorld {
public:
    // A registered player with these balances.
    AllScript& OpenWith(std::int32_t gems, std::int32_t coins = 0) {
        return Open([gems, coins](DataService& d) {
            Registered(d);
            d.AddGems(gems);
            d.AddCoins(coins);
        });
    }
    // The profile file once every write in flight has ended; nullopt when none was written.
    // Gems and coins added are written at once too, so a test compares the file with what it
    // added.
    std::optional<SaveUserData> Saved() {
        Settle();
        if (!FileExists(DataService::SaveFileName)) return std::nullopt;
        std::string text = ReadFile(DataService::SaveFileName);
        if (text.starts_with(Utf8BomFile::kBom)) text.erase(0, Utf8BomFile::kBom.size());
        return SaveUserData::FromJson(text);
    }
    // The gems the profile file holds, or -1 without a file.
    std::int32_t SavedGems() {
        const std::optional<SaveUserData> saved = Saved();
        return saved ? saved->Gems : -1;
    }
    bool BackgroundBought(int id) const { return zv::Prefs::GetInt("BuyBG" + std::to_string(id + 1)) == 1; }
    bool PriceShown(int background) const {
        return hub->priceBG[static_cast<size_t>(background)]->activeSelf();
    }
    std::shared_ptr<zv::Sprite> Ground() const { return hub->backGroundImage->sprite(); }
};

class ProfileTest : public ::testing::Test, public ProfileWorld {};

}  // namespace menu_test
