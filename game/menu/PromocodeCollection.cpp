/*
 * Works on the list in _promocode: Start displays its last entry, CopyPromoCode copies that same
 * entry, and CheckPromocode compares typed text with the entries. Calling back() on an empty
 * vector is undefined, so both users of the last code test for that first.
 */
#include "game/menu/PromocodeCollection.h"

#include "engine/core/Log.h"
#include "engine/platform/SystemShell.h"
#include "game/core/TextCase.h"

#include <algorithm>

void PromocodeCollection::Start() {
    if (_promocode.empty()) {
        zv::Log::Error("[PromocodeCollection::Start] No promo code to show");
        return;
    }
    if (_promocodeText) _promocodeText->SetText(_promocode.back());
}

bool PromocodeCollection::CheckPromocode(std::string_view promocode) const {
    // Lowered once, outside the search, while each listed code is lowered as it is compared. An
    // empty list matches nothing.
    const std::string typed = game::ToLowerCase(promocode);
    return std::any_of(_promocode.begin(), _promocode.end(),
                       [&typed](const std::string& code) { return game::ToLowerCase(code) == typed; });
}

void PromocodeCollection::CopyPromoCode() {
    if (_promocode.empty()) {
        zv::Log::Error("[PromocodeCollection::CopyPromoCode] No promo code to copy");
        return;
    }
    if (!zv::SystemShell::SetClipboardText(_promocode.back())) return;  // logged by the shell
    if (_copyNotice) _copyNotice->SetActive(true);
}
