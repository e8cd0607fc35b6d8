#include "game/cases/NewCase.h"

#include "game/core/CachedStringService.h"

namespace Assets::Scripts::Case {

void NewCase::Start() {
    if (_priceText) _priceText->SetText(Services::CachedStringService::GetCached(Price));
}

}  // namespace Assets::Scripts::Case
