/*
 * Runs one case opening from the checks on the case to closing the screen. CaseSettings validates
 * the case and the balance and keeps the case in _newCase; Open then reads the two press flags to
 * pick the next stage. On the first press the draw fills _brawlerID, _brawlerType and
 * _isBrawlerDrop, and the payment, the grant and the later animation read them, so the draw has to
 * come first. The price is not deducted here: it goes out as a GameCore event together with the
 * prize, and Close raises the event that acknowledges that prize.
 */
#include "game/cases/OpenNewCaseSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/AnalyticsService.h"
#include "game/cases/AnimateCase.h"
#include "game/cases/NewCase.h"
#include "game/core/CachedStringService.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/core/SceneRefs.h"
#include "game/menu/AllScript.h"
#include "game/core/GameServices.h"

namespace Assets::Scripts::Case {
namespace {

using Services::DataService;
namespace Events = Services::AnalyticsEvents;

void SendEvent(const std::string& name) {
    if (auto* analytics = game::Analytics("OpenNewCaseSystem")) analytics->SendEventAnalytics(name);
}

std::string Amount(std::int32_t n) {
    return "x" + Services::CachedStringService::GetCached(n);
}

using game::SetText;

}  // namespace

CaseChances OpenNewCaseSystem::Chances() const {
    return {_monochromaticChance, _legendaryChance, _epicChance, _dropChance};
}

bool OpenNewCaseSystem::IsOpen() const {
    // Both parts must hold: a case that is still kept while the object is inactive does not count
    // as open, so CaseSettings would accept another.
    return _newCase && gameObject()->activeSelf();
}

std::optional<std::string> OpenNewCaseSystem::RangeProblemOf(const NewCase& c) const {
    const DataService* data = DataService::Instance();
    // A missing profile or catalogue counts as size 0 and still goes through the range check,
    // instead of skipping it.
    const auto slots = data != nullptr ? static_cast<std::int32_t>(data->BrawlersArray().size()) : 0;
    const auto catalogue = _allScript ? static_cast<std::int32_t>(_allScript->listBrawler.size()) : 0;
    return CaseLayout::RangeProblem(c.CaseType, c.LowerID, c.HigherID, slots, catalogue);
}

void OpenNewCaseSystem::CaseSettings(NewCase* newCase) {
    if (newCase == nullptr) return;
    DataService* data = game::Profile("OpenNewCaseSystem::CaseSettings");
    GameCore* core = game::Core("OpenNewCaseSystem::CaseSettings");
    if (data == nullptr || core == nullptr) return;
    if (IsOpen()) {
        zv::Log::Warning("[OpenNewCaseSystem::CaseSettings] Case '{}' is on screen: '{}' waits",
                         _newCase->BoxCode, newCase->BoxCode);
        return;
    }
    // Checked before the case is kept, because the later steps here use LowerID and HigherID
    // without testing them again.
    if (const std::optional<std::string> problem = RangeProblemOf(*newCase)) {
        zv::Log::Error("[OpenNewCaseSystem::CaseSettings] Case '{}' cannot be opened: {}", newCase->BoxCode,
                       *problem);
        return;
    }
    // Nothing would take the price: an opening here would be free.
    if (core->OnRequestCasePaymentHandler.Empty()) {
        zv::Log::Error("[OpenNewCaseSystem::CaseSettings] Nothing takes payments: case '{}' stays shut",
                       newCase->BoxCode);
        return;
    }
    if (_allScript) _allScript->audioStupidMarrow();
    // A balance equal to the price is enough: with a price of 100, 100 gems pass and 99 bring up
    // the notice. The payment event is raised later without another comparison.
    if (data->Gems() < newCase->Price) {
        if (_allScript) _allScript->ShopNotice();
        SendEvent(Events::kNotEnoughGems);
        return;
    }
    // From here the opening counts as begun. Both flags must be false, or the first press would
    // skip the payout.
    _newCase = newCase;
    _firstPress = false;
    _secondPress = false;
    SetText(_caseTitle, newCase->Title);
    if (_animateCase) _animateCase->InitializeCase(newCase->ClosedCaseSprite);
    if (_allScript) _allScript->SetMusicVolume(kDuckedMusicVolume);
    gameObject()->SetActive(true);
    if (_animateCase) _animateCase->CaseIdleAnimation();
}

void OpenNewCaseSystem::Open() {
    if (!_newCase) {
        zv::Log::Warning("[OpenNewCaseSystem::Open] No case is open");
        return;
    }
    // The flags go from false/false to true/false to true/true, which selects payout, reveal and
    // close in turn. The payout runs before its animation, so the prize is already settled when
    // the case starts to open.
    if (!_firstPress) {
        FirstPress();
        if (_animateCase) _animateCase->AnimateFirstPressClick(_newCase->OpenedCaseSprite);
        _firstPress = true;
    } else if (!_secondPress) {
        // Set before the animator is checked, so that a screen without one still reaches Close on
        // the next press.
        _secondPress = true;
        if (!_animateCase) return;
        if (_isBrawlerDrop) {
            _animateCase->AnimateDropBrawler(_brawlerType);
        } else {
            _animateCase->AnimateDropGems();
        }
    } else {
        Close();
    }
}

void OpenNewCaseSystem::Close() {
    // Off until the next case has popped in, so a second tap cannot open anything.
    if (_animateCase) _animateCase->SetButtonInteractable(false);
    // Raised for gem prizes as well. Their record already holds -1, so the payment service has
    // nothing to clear and only hides its panel.
    if (GameCore* core = game::Core("OpenNewCaseSystem::Open")) {
        core->OnRequestBrawlerRewardHandler.Raise();
        // Reads LowerID from the case, so it has to run before _newCase is set to null below.
        if (!core->OnUpdateCountOfOpenedBrawlersHandler.Empty())
            core->OnUpdateCountOfOpenedBrawlersHandler.Raise(_newCase->LowerID);
    }
    _firstPress = false;
    _secondPress = false;
    _newCase = nullptr;
    if (_allScript) {
        _allScript->SetMusicVolume(AllScript::kMenuMusicVolume);
        _allScript->RenewalBrawlers();
        _allScript->ZorbPass();
    }
    gameObject()->SetActive(false);
}

// Settles the whole opening in a fixed order: draw, payment with the drawn prize, grants, then one
// save. SaveGrants comes last so that it covers the price, the prize, the coins and the counters
// together.
void OpenNewCaseSystem::FirstPress() {
    DataService* data = game::Profile("OpenNewCaseSystem::FirstPress");
    if (data == nullptr) return;
    SendEvent(Events::DrawerIsOpen(_newCase->BoxCode));
    CalculateBrawlers();
    if (_isBrawlerDrop) {
        // Sends the payment and fills the prize panel using the catalogue id. _brawlerID itself
        // stays the profile slot, which is the index the owned list needs on the next line.
        FindCorrectInfoId();
        data->SetBrawlersArray(_brawlerID, true);
    } else {
        // The gem branch has to send the price itself, since FindCorrectInfoId does not run. -1
        // and None say that there is no brawler to remember.
        CaseTypePayment(-1, BrawlerRarityType::None);
        _rewardedGems = zv::Random::Range(_newCase->MinGem, _newCase->MaxGem);
        SetText(_amountGem, Amount(_rewardedGems));
        data->AddGems(_rewardedGems);
        data->AddTotalNumberOfGems(_rewardedGems);
    }
    const std::int32_t coins = zv::Random::Range(_newCase->MinCoin, _newCase->MaxCoin);
    SetText(_amountCoin, Amount(coins));
    data->AddCoins(coins);
    data->AddTotalNumberOfCoins(coins);
    data->AddTotalNumberOfOpenCases(1);
    SaveGrants();
}

void OpenNewCaseSystem::SaveGrants() {
    // The profile first: the prize must be owned before the record that shows it again exists.
    if (DataService* data = game::Profile("OpenNewCaseSystem::FirstPress")) data->SaveNow();
    if (GameCore* core = game::Core("OpenNewCaseSystem::FirstPress")) core->SaveGameData();
}

void OpenNewCaseSystem::CalculateBrawlers() {
    // Reset before any early return, so a case with nothing left to win falls through to gems
    // instead of repeating the previous opening's brawler.
    _isBrawlerDrop = false;
    _brawlerID = -1;
    _brawlerType = BrawlerRarityType::None;
    if (!CheckIsAnyBrawlerAvailableInCase()) return;
    // A free case skips the drop roll: while it has a free slot, it gives a brawler.
    if (_newCase->Price == 0) {
        Spin();
        zv::Log::Info("free spin");
        return;
    }
    // The bound itself counts as a win: with the default of 20, a roll of 20 spins and a roll of
    // 21 gives gems.
    if (zv::Random::Range(0, CaseLayout::kRolls) <= _dropChance) Spin();
}

// Draws by rejection: when the drawn slot is owned, the rarity is rolled again as well as the
// slot. A rarity whose slots are all owned therefore drops out, and its share of the rolls goes to
// the rarities that still have a free slot.
void OpenNewCaseSystem::Spin() {
    const CaseLayout layout = CaseLayout::Of(_newCase->CaseType, Chances());
    const DataService* data = game::Profile("OpenNewCaseSystem::Spin");
    if (data == nullptr) return;
    const std::vector<bool>& owned = data->BrawlersArray();
    // Ends: CalculateBrawlers found a free slot that the layout reaches.
    while (true) {
        _randomChance = zv::Random::Range(0, CaseLayout::kRolls);
        const RarityBand& band = layout.BandOf(_randomChance);
        // A band one slot wide, such as offsets 3 to 4, gives its lowOffset without a second roll.
        const std::int32_t offset = band.highOffset - band.lowOffset > 1
                                        ? zv::Random::Range(band.lowOffset, band.highOffset)
                                        : band.lowOffset;
        // Written before the ownership test, so it can hold the offset of a rejected draw and need
        // not match the won slot.
        if (band.rarity == BrawlerRarityType::Epic || band.rarity == BrawlerRarityType::Default)
            _randomDropID = offset;
        if (!layout.IsFree(_newCase->LowerID, offset, owned)) continue;
        // Offsets count from the case's first slot: LowerID 10 and offset 3 give slot 13.
        _brawlerID = _newCase->LowerID + offset;
        _brawlerType = band.rarity;
        _isBrawlerDrop = true;
        return;
    }
}

void OpenNewCaseSystem::FindCorrectInfoId() {
    // The same catalogue id goes to the saved record and to the prize panel, so a prize shown
    // again after a restart is the one shown here.
    const std::int32_t id = CaseLayout::CatalogueId(_newCase->CaseType, _newCase->HigherID, _brawlerID);
    CaseTypePayment(id, _brawlerType);
    SetBrawlerInfo(id, _brawlerType);
}

void OpenNewCaseSystem::CaseTypePayment(std::int32_t brawlerId, BrawlerRarityType type) {
    if (GameCore* core = game::Core("OpenNewCaseSystem::CaseTypePayment"))
        core->OnRequestCasePaymentHandler.Raise(_newCase->Price, brawlerId, type);
}

bool OpenNewCaseSystem::CheckIsAnyBrawlerAvailableInCase() const {
    const DataService* data = DataService::Instance();
    if (!_newCase || data == nullptr) return false;
    // Has to use the same case type, chances and LowerID as Spin. A yes for a slot that Spin
    // cannot draw would leave its loop running forever.
    return CaseLayout::Of(_newCase->CaseType, Chances()).AnyFree(_newCase->LowerID, data->BrawlersArray());
}

void OpenNewCaseSystem::SetBrawlerInfo(std::int32_t id, BrawlerRarityType type) {
    if (_allScript) {
        SetText(_descriptionInfo, _allScript->GetBrawlerDescription(id));
        SetText(_nameInfo, _allScript->GetBrawlerName(id));
        if (_spriteInfo) _spriteInfo->SetSprite(_allScript->GetBrawlerSprite(id));
    }
    // Built on each call because the colours are fields of the component. A type without a row,
    // such as None, leaves the label as it was.
    const struct {
        BrawlerRarityType type;
        const char* text;
        zv::Color color;
    } kRarities[] = {
        {BrawlerRarityType::Default, "Обычный", _defaultColor},
        {BrawlerRarityType::Epic, "Эпический", _epicColor},
        {BrawlerRarityType::Legendary, "Легендарный", _legendaryColor},
        {BrawlerRarityType::Monochromatic, "Монохроматический", _monochromaticColor},
    };
    for (const auto& r : kRarities) {
        if (r.type != type || !_rarityTypeInfo) continue;
        _rarityTypeInfo->SetText(r.text);
        _rarityTypeInfo->SetColor(r.color);
    }
}

void OpenNewCaseSystem::SetDebugDropChance() {
    // Covers drop rolls from 0 to 99, as the comparison includes the bound. It stays in force for
    // later openings, because no method here puts the earlier value back.
    _dropChance = 99;
}

}  // namespace Assets::Scripts::Case
