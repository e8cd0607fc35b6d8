#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cases/BrawlerRarityType.h"
#include "game/cases/CaseLayout.h"

#include <cstdint>
#include <optional>
#include <string>

class AllScript;

namespace Assets::Scripts::Case {

class AnimateCase;
class NewCase;

// The case screen: opens the case a tile hands over and drives the opening by three presses of
// its one button. The first press decides and pays out everything (the price, the brawler or the
// gems, the coins, the opened-case count) and saves it at once; the second reveals the prize; the
// third acknowledges it and closes the screen. The component sits on the screen's root object,
// which it shows and hides. Fields are scene data unless they say otherwise.
class OpenNewCaseSystem : public zv::Component {
public:
    // Colours of the rarity label.
    zv::Color _monochromaticColor, _legendaryColor, _epicColor, _defaultColor;
    // The won brawler's picture, description, rarity and name.
    zv::Ref<zv::Image> _spriteInfo;
    zv::Ref<zv::Text> _descriptionInfo, _rarityTypeInfo, _nameInfo;
    // "x" and the coins, "x" and the gems of the opening.
    zv::Ref<zv::Text> _amountCoin, _amountGem;
    zv::Ref<AllScript> _allScript;
    zv::Ref<AnimateCase> _animateCase;
    // The case's title on the screen (the tile's own name).
    zv::Ref<zv::Text> _caseTitle;

    // Roll bounds, fixed when the component is made.
    std::int32_t _monochromaticChance = 1;
    std::int32_t _legendaryChance = 5;
    std::int32_t _epicChance = 25;
    std::int32_t _dropChance = 20;

    // State of the opening.
    std::int32_t _randomChance = 0;  // the last rarity roll
    std::int32_t _rewardedGems = 0;
    std::int32_t _randomDropID = 0;  // offset from LowerID of the last epic or default draw
    std::int32_t _brawlerID = -1;    // the won slot, or -1
    BrawlerRarityType _brawlerType = BrawlerRarityType::None;
    bool _isBrawlerDrop = false;
    bool _firstPress = false;
    bool _secondPress = false;
    zv::Ref<NewCase> _newCase;

    // Opens the screen for a case the player can pay for; otherwise the not-enough-funds notice.
    // A case whose range cannot be opened, or a request while an opening is on screen, is refused.
    void CaseSettings(NewCase* newCase);
    // The button: each press advances the opening. Without an open case it does nothing.
    void Open();
    void FirstPress();
    void CalculateBrawlers();
    void Spin();
    void FindCorrectInfoId();
    void CaseTypePayment(std::int32_t brawlerId, BrawlerRarityType type);
    // Some slot of the case that the draw can reach is not owned yet.
    bool CheckIsAnyBrawlerAvailableInCase() const;
    void SetBrawlerInfo(std::int32_t id, BrawlerRarityType type);
    // Debug panel: every opening of a case with a free slot gives a brawler.
    void SetDebugDropChance();

    // The bounds the draw uses, for the odds panel too.
    CaseChances Chances() const;
    // Why a case cannot be opened in this scene (its range against the profile and the
    // catalogue), or nullopt.
    std::optional<std::string> RangeProblemOf(const NewCase& newCase) const;
    // The screen shows an opening.
    bool IsOpen() const;

    // The menu music while the screen is shown.
    static constexpr float kDuckedMusicVolume = 0.02f;

private:
    void Close();
    void SaveGrants();
};

}  // namespace Assets::Scripts::Case
