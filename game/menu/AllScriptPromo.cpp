// The hub's promo codes: a code from the list pays 50 gems once per device, whatever its letter
// case; the special code, typed exactly, pays 950 more. The payment is saved at once.
#include "game/core/SceneRefs.h"
#include "game/menu/AllScript.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/menu/PromoCodeList.h"

#include <string>
#include <string_view>

using Assets::Scripts::Services::DataService;

namespace {

constexpr std::int32_t kCodeGems = 50;
constexpr const char* kSpecialCode = "@plumbago";
constexpr std::int32_t kSpecialCodeBonus = 950;
constexpr const char* kPaidNotice = "50 гемов";

using game::Show;

// What was typed without the spaces around it: a code pasted with a trailing space still counts.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

}  // namespace

void AllScript::CheakedCode() {
    const std::string typed = inputCode ? inputCode->text() : std::string();
    const std::string_view code = Trimmed(typed);
    if (!_promocodeCollection || !_promocodeCollection->CheckPromocode(code)) {
        Show(codeNoticeError, true);
        return;
    }
    const std::string usedKey = PromoCodeList::UsedKey(code);
    if (zv::Prefs::GetInt(usedKey, 0) == 1) {
        Show(codeEntered, true);
        return;
    }
    DataService* data = game::Profile("AllScript::CheakedCode");
    if (data == nullptr) return;  // nothing is marked used that could not be paid
    zv::Prefs::SetInt(usedKey, 1);
    Show(codeMenu, false);
    if (inputCode) inputCode->SetText("");
    if (gemsCode) gemsCode->SetText(kPaidNotice);
    Show(gemsCodeNotice, true);
    data->AddGems(kCodeGems);
    data->AddTotalNumberOfGems(kCodeGems);
    // The bonus needs the same letters in the same case; the notice still reads "50 гемов".
    if (code == kSpecialCode) {
        data->AddGems(kSpecialCodeBonus);
        data->AddTotalNumberOfGems(kSpecialCodeBonus);
    }
    data->SaveNow();
    RenewalGems();
    RenewalStatistics();
}

void AllScript::CheakedFillCode() {
    if (codeButton) codeButton->SetInteractable(inputCode && !inputCode->text().empty());
}

void AllScript::OpenCodeMenu() {
    for (const zv::Ref<zv::GameObject>& notice : {codeNoticeError, codeEntered, gemsCodeNotice})
        Show(notice, false);
    if (inputCode) inputCode->SetText("");
    CheakedFillCode();
    Show(codeMenu, true);
}

void AllScript::ClosedCodeMenu() {
    Show(codeMenu, false);
}
