#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cases/BrawlerRarityType.h"

#include <cstdint>

class GameCore;

namespace Assets::Scripts {

class BrawlerSavedCaseInformation;

// Takes the price of a case opening and remembers its prize in the system record until the prize
// has been acknowledged; at the next start, a prize still remembered is shown again on its panel
// until the player accepts it. Listens to the game core's payment and reward notifications while
// active.
class RequestCasePaymentService : public zv::Component {
public:
    zv::Ref<BrawlerSavedCaseInformation> _savedCaseInformation;

    // Names of the record's members in the system record.
    static constexpr const char* BRAWLER_KEY = "BrawlerRequestInfo";
    static constexpr const char* BRAWLER_TYPE_KEY = "BrawlerTypeRequestInfo";

    // One per opening, at its first press: remembers the prize (catalogue id, or -1 for gems) and
    // takes the price from the gems. The caller checked the balance and saves what it granted.
    void RequestPaymentForCase(int casePrice, int brawlerId, BrawlerRarityType brawlerType);
    // The prize was acknowledged: the record is cleared (and saved) and the panel hidden.
    void RequestBrawlerReward();
    // Shows the remembered prize, if there is one that can be shown; a record that cannot be
    // (a rarity outside 1 to 4, an id outside the catalogue) is cleared and logged.
    void CheckPossibilityToShowUI();

    void OnEnable() override;
    void OnDisable() override;

private:
    // Stores the record cleared and saves it.
    void ClearRecord();

    zv::Ref<GameCore> _subscribedTo;
};

}  // namespace Assets::Scripts
