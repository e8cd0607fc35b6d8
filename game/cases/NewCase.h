#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/cases/CaseType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Assets::Scripts::Case {

class OpenNewCaseSystem;

// One case tile of the main menu: what the case costs, which contiguous block of brawler slots it
// can give, its pictures and its coin and gem rewards. Every member is scene data set per tile; the
// case screen (OpenNewCaseSystem) opens it.
class NewCase : public zv::Component {
public:
    Case::CaseType CaseType = Case::CaseType::Classic;
    // In gems; 0 makes a free case.
    std::int32_t Price = 0;
    // First and last slot id, both inclusive: LowerID + 9, or LowerID + 19 for a Mega case.
    std::int32_t LowerID = 0;
    std::int32_t HigherID = 9;
    // Short code of the case in analytics event names.
    std::string BoxCode;
    // The case's name on its tile and its screen.
    std::string Title;
    std::shared_ptr<zv::Sprite> OpenedCaseSprite;
    std::shared_ptr<zv::Sprite> ClosedCaseSprite;
    zv::Ref<OpenNewCaseSystem> _caseSystem;
    zv::Ref<zv::Text> _priceText;
    // Coins paid by an opening: uniform from MinCoin inclusive to MaxCoin exclusive.
    std::int32_t MinCoin = 0;
    std::int32_t MaxCoin = 0;
    // Gems paid when no brawler drops: uniform from MinGem inclusive to MaxGem exclusive.
    std::int32_t MinGem = 0;
    std::int32_t MaxGem = 0;

    // Writes the price on the tile's label (a copy without a label writes nothing).
    void Start() override;
    // The tile's button: hands the case to the case screen.
    void OpenCase();
    OpenNewCaseSystem* GetCaseSystem() const { return _caseSystem.Get(); }
    // Makes this a free copy of `freeCase`: its type, range, code, title, pictures, screen and
    // rewards, at price 0. The price label is not copied.
    void SetNewYearCaseSettings(const NewCase& freeCase);
};

}  // namespace Assets::Scripts::Case
