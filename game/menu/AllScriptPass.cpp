// The hub's pass: the level that the opened cases reach, the prizes it unlocks, and their claims.
#include "game/menu/AllScript.h"

#include "engine/core/Log.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/core/PreferenceArrays.h"
#include "game/core/RussianPlural.h"
#include "game/menu/PassPrizes.h"

#include <fmt/format.h>

#include <string>

using Assets::Scripts::Services::DataService;
using PassPrizes::Kind;

namespace {

// Touches the object only when its state differs, so refreshing the pass again does not switch on
// what is already on.
void SetActive(const zv::Ref<zv::GameObject>& object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

// "Ещё 7 кейсов до уровня 8", or the pass's end.
std::string NextLevelText(std::int32_t cases, std::int32_t level) {
    // At the last level there is no next one to count towards, so this must be tested before the
    // subtraction.
    if (level >= PassPrizes::kMaxLevel) return "Пропуск пройден!";
    // With 15 cases to a level, 113 cases are level 7, and level 8 needs 8 * 15 = 120, so 7 are
    // missing. The level passed in has to match the cases, or the difference is off.
    const std::int32_t missing = (level + 1) * PassPrizes::kCasesPerLevel - cases;
    return fmt::format("Ещё {} {} до уровня {}", missing,
                       game::RussianPlural(missing, "кейс", "кейса", "кейсов"), level + 1);
}

}  // namespace

// Brings the stored level in line with the opened cases, then redraws the sliders, texts, prize
// buttons and prize states from it. It pays nothing, so it may be called as often as the view
// needs refreshing.
void AllScript::ZorbPass() {
    DataService* data = game::Profile("AllScript::ZorbPass");
    if (data == nullptr) return;
    const std::int32_t cases = data->TotalNumberOfOpenCases();
    // A level past 20 (450 cases make 30) is brought back to 20 below.
    if (data->ZorbPassLevel() <= PassPrizes::kMaxLevel &&
        data->ZorbPassLevel() != cases / PassPrizes::kCasesPerLevel)
        data->ChangeZorbPassLevel(cases / PassPrizes::kCasesPerLevel);
    if (zorbPassSlider) zorbPassSlider->SetValue(static_cast<float>(cases));
    if (zorbPassSliderMenu) zorbPassSliderMenu->SetValue(static_cast<float>(data->ZorbPassLevel()));
    if (data->ZorbPassLevel() >= PassPrizes::kMaxLevel) {
        if (data->ZorbPassLevel() != PassPrizes::kMaxLevel) data->ChangeZorbPassLevel(PassPrizes::kMaxLevel);
        if (textSliderZorbPassMenu) textSliderZorbPassMenu->SetText(ZORB_PASS_MAX_LEVEL);
    } else if (textSliderZorbPassMenu) {
        textSliderZorbPassMenu->SetText(std::to_string(data->ZorbPassLevel()) + "/20");
    }
    // Read again only now, after the level may have been recomputed and capped, so that the
    // buttons, the next-level text and the prize marks agree on one value.
    const std::int32_t level = data->ZorbPassLevel();
    // Prize i belongs to level i + 1: at level 3 the buttons 0, 1 and 2 are usable and 3 is not. A
    // claimed prize keeps a usable button; ZorbPassPrise ignores the repeated press.
    for (size_t i = 0; i < zorbPassPriseMass.size(); ++i)
        if (zv::Button* prize = zorbPassPriseMass[i].Get())
            prize->SetInteractable(static_cast<std::int32_t>(i) < level);
    if (_zorbPassNextLevel) _zorbPassNextLevel->SetText(NextLevelText(cases, level));
    ShowPassPrizeStates(level);
}

// Repaints the prizes already marked as taken, without paying or storing anything.
void AllScript::ZorbPassPriseCheaked() {
    for (std::int32_t i = 0; i < PassPrizes::kCount; ++i)
        if (zorbPassPriseMassTake[static_cast<size_t>(i)]) ShowClaimedPicture(i);
}

// Pays one prize at most once. The refusals come first and change nothing: an index out of range,
// a prize already taken, no profile, a level not reached. After them the prize is marked, paid,
// stored and saved, in that order.
void AllScript::ZorbPassPrise(std::int32_t i) {
    if (!PassPrizes::IsPrize(i)) {
        zv::Log::Error("[AllScript::ZorbPassPrise] No pass prize {}: the prizes are 0 to {}", i,
                       PassPrizes::kCount - 1);
        return;
    }
    if (zorbPassPriseMassTake[static_cast<size_t>(i)]) return;  // claimed once: nothing more, nothing written
    DataService* data = game::Profile("AllScript::ZorbPassPrise");
    if (data == nullptr) return;
    // Prize 4 needs level 5, so a pass at level 4 is refused here, since 4 >= 4.
    if (i >= data->ZorbPassLevel()) {
        // Its button is not usable yet; nothing else may claim it either.
        zv::Log::Warning("[AllScript::ZorbPassPrise] Prize {} needs level {}, the pass is at {}", i + 1,
                         i + 1, data->ZorbPassLevel());
        return;
    }
    // Has to be set before StoreClaimedPassPrizes and ShowPassPrizeStates below, since both read
    // this array.
    zorbPassPriseMassTake[static_cast<size_t>(i)] = true;
    const PassPrizes::Prize prize = PassPrizes::Of(i);
    switch (prize.kind) {
        case Kind::Brawler:
            ShowClaimedPicture(i);
            // The drop panel grants its brawler as it is shown.
            SetActive(prize.brawler == PassPrizes::kBrawlerPrizes[0].brawler ? menuDropKotolit
                                                                             : menuDropOrvel_tanis,
                      true);
            // Must follow the drop panel, because the statistics recount the owned brawlers and
            // would otherwise miss the one just granted.
            RenewalStatistics();
            break;
        case Kind::Gems:
            // The balance and the lifetime total are separate numbers and both must grow; the
            // texts are refreshed after both.
            data->AddGems(prize.amount);
            data->AddTotalNumberOfGems(prize.amount);
            RenewalGems();
            RenewalStatistics();
            ShowClaimedPicture(i);
            break;
        case Kind::Coins:
            data->AddCoins(prize.amount);
            data->AddTotalNumberOfCoins(prize.amount);
            RenewalCoins();
            RenewalStatistics();
            ShowClaimedPicture(i);
            break;
    }
    // Claims are kept in a preference array and the amounts in the profile, so a claim needs both
    // writes to last.
    StoreClaimedPassPrizes();
    data->SaveNow();
    ShowPassPrizeStates(data->ZorbPassLevel());
}

// A negative index turns into a huge size_t and is stopped by the same size check as one past the
// end.
void AllScript::ShowClaimedPicture(std::int32_t i) {
    const auto index = static_cast<size_t>(i);
    if (index >= zorbPassPriseMassImg.size() || !zorbPassPriseMassImg[index]) return;
    const PassPrizes::Prize prize = PassPrizes::Of(i);
    // Coins are the starting choice, and the two tests below replace it for gems and brawlers.
    const std::shared_ptr<zv::Sprite>* claimed = &zorbPassButtonUsedCoins;
    if (prize.kind == Kind::Gems) claimed = &zorbPassButtonUsedGems;
    if (prize.kind == Kind::Brawler)
        claimed = prize.brawler == PassPrizes::kBrawlerPrizes[0].brawler ? &zorbPassButtonUsedKotolit
                                                                         : &zorbPassButtonUsedOrvel_tanis;
    zorbPassPriseMassImg[index]->SetSprite(*claimed);
}

// Writes the whole array under one key, not just the prize that changed, so the array must hold
// the earlier claims before this is called.
void AllScript::StoreClaimedPassPrizes() const {
    PreferenceArrays::SetBoolArray(
        kClaimedPassPrizesKey, std::vector<bool>(zorbPassPriseMassTake.begin(), zorbPassPriseMassTake.end()));
}

// A prize shows its lock while its level is not reached, its ready mark once reached and
// unclaimed, and neither after the claim. At level 3 with prize 0 taken, prizes 1 and 2 are ready
// and 3 onwards are locked. The mark lists may be shorter than the prize array, so each is checked
// on its own.
void AllScript::ShowPassPrizeStates(std::int32_t level) {
    for (size_t i = 0; i < zorbPassPriseMassTake.size(); ++i) {
        const bool reached = static_cast<std::int32_t>(i) < level;
        if (i < _zorbPassPriseLocks.size()) SetActive(_zorbPassPriseLocks[i], !reached);
        if (i < _zorbPassPriseReady.size())
            SetActive(_zorbPassPriseReady[i], reached && !zorbPassPriseMassTake[i]);
    }
}
