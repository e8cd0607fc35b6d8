/*
 * Hands a menu tile to the case screen when it is pressed, and can turn one tile into a free copy
 * of another.
 */
#include "game/cases/NewCase.h"

#include "engine/core/Log.h"
#include "game/cases/OpenNewCaseSystem.h"
#include "game/core/CachedStringService.h"

namespace Assets::Scripts::Case {

void NewCase::Start() {
    if (_priceText) _priceText->SetText(Services::CachedStringService::GetCached(Price));
}

void NewCase::OpenCase() {
    if (!_caseSystem) {
        zv::Log::Error("[NewCase::OpenCase] Case '{}' has no case screen", BoxCode);
        return;
    }
    _caseSystem->CaseSettings(this);
}

void NewCase::SetNewYearCaseSettings(const NewCase& freeCase) {
    CaseType = freeCase.CaseType;
    LowerID = freeCase.LowerID;
    HigherID = freeCase.HigherID;
    BoxCode = freeCase.BoxCode;
    Title = freeCase.Title;
    // The pictures are shared pointers, so both tiles then hold the same sprites.
    OpenedCaseSprite = freeCase.OpenedCaseSprite;
    ClosedCaseSprite = freeCase.ClosedCaseSprite;
    _caseSystem = freeCase._caseSystem;
    MinCoin = freeCase.MinCoin;
    MaxCoin = freeCase.MaxCoin;
    MinGem = freeCase.MinGem;
    MaxGem = freeCase.MaxGem;
    // Start writes the label once, so a price changed after it does not show on the tile by
    // itself.
    Price = 0;
}

}  // namespace Assets::Scripts::Case
