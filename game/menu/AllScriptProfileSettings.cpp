// The hub's profile settings: the age group (which locks one case for younger players) and the
// paid nickname change.
#include "game/core/SceneRefs.h"
#include "game/menu/AllScript.h"

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/core/GameServices.h"
#include "game/menu/ProfilePrices.h"

#include <algorithm>
#include <cctype>

namespace Events = Assets::Scripts::Services::AnalyticsEvents;
using Assets::Scripts::Services::DataService;
using game::menu::kNicknameChangePrice;

namespace {

constexpr std::int32_t kSixteenOrOlder = 1;
constexpr std::int32_t kYoungerThanSixteen = 2;

using game::Show;

// Empty, or only spaces, tabs and line breaks.
bool IsBlank(const std::string& text) {
    // The unsigned char parameter matters: isspace is undefined for negative values, which the
    // bytes of non-ASCII letters become where char is signed. Empty text counts as blank because
    // all_of is true for no elements.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// ---- age ----

void AllScript::RenewalAge() {
    // Redraws from the stored answer. Anything other than 1 or 2 means the question is still open,
    // so the question is shown and the toggle is left as it was.
    const DataService* data = game::Profile("AllScript::RenewalAge");
    if (data == nullptr) return;
    const std::int32_t answer = data->Age();
    const bool asked = answer == kSixteenOrOlder || answer == kYoungerThanSixteen;
    Show(AgeRestriction, !asked);
    // Only the younger answer locks the case; it stays usable while the question is unanswered.
    if (gachiBox) gachiBox->SetInteractable(answer != kYoungerThanSixteen);
    // Set without notifying, so that copying the stored answer into the toggle is not taken for a
    // change made by the player.
    if (age && asked) age->SetIsOnWithoutNotify(answer == kYoungerThanSixteen);
}

// Stores the id as given. Should it be neither 1 nor 2, RenewalAge brings the question straight
// back, while the event sent is the younger one.
void AllScript::Age(std::int32_t id) {
    DataService* data = game::Profile("AllScript::Age");
    if (data == nullptr) return;
    Show(AgeRestriction, false);
    data->SetAge(id);
    data->SaveNow();
    RenewalAge();
    SendEvent(id == kSixteenOrOlder ? Events::kMore16 : Events::kLess16);
    // Raised last, once the answer is stored and saved, so listeners that read the profile find
    // the new age.
    if (GameCore* core = game::Core("AllScript::Age")) core->OnServicesInitializationHandler.Raise();
}

// Changes the answer from the toggle, where on means younger than sixteen. Unlike Age, it sends no
// event and raises no handler.
void AllScript::EditAge() {
    DataService* data = game::Profile("AllScript::EditAge");
    if (data == nullptr || !age) return;
    data->SetAge(age->isOn() ? kYoungerThanSixteen : kSixteenOrOlder);
    data->SaveNow();
    RenewalAge();
}

// ---- nickname change ----

void AllScript::OpenChangeNickname() {
    Show(menuChangeNickname2, false);
    Show(menuChangeNickname3, false);
    Show(menuChangeNickname1, true);
}

void AllScript::CloseChangeNickname() {
    for (const zv::Ref<zv::GameObject>& step :
         {menuChangeNickname1, menuChangeNickname2, menuChangeNickname3})
        Show(step, false);
}

// Moves from the first step to the name entry, or to the third step when the price cannot be paid.
void AllScript::MenuChangeNickname() {
    if (!game::menu::CanPay(kNicknameChangePrice.currency, kNicknameChangePrice.amount,
                            "AllScript::MenuChangeNickname")) {
        Show(menuChangeNickname1, false);
        Show(menuChangeNickname2, false);
        Show(menuChangeNickname3, true);
        return;
    }
    // The gems are taken when the new name is confirmed, so leaving here costs nothing.
    if (inputEditName) inputEditName->SetText("");
    // Called explicitly after the field is emptied, so the confirm button starts out unusable
    // without relying on the field to report the change.
    CheakedFillEditName();
    Show(menuChangeNickname1, false);
    Show(menuChangeNickname2, true);
}

void AllScript::CheakedFillEditName() {
    if (editNameButton) editNameButton->SetInteractable(inputEditName && !IsBlank(inputEditName->text()));
}

void AllScript::ChangeNickname() {
    // Checked again here, so a blank name is refused even if the call does not come through the
    // disabled button.
    if (!inputEditName || IsBlank(inputEditName->text())) {
        zv::Log::Warning("[AllScript::ChangeNickname] A blank nickname is refused; nothing is paid");
        return;
    }
    DataService* data = game::Profile("AllScript::ChangeNickname");
    if (data == nullptr) return;
    // The balance was checked when the entry step opened, but nothing was reserved then, so it is
    // checked again at the moment of payment.
    if (!game::menu::CanPay(kNicknameChangePrice.currency, kNicknameChangePrice.amount,
                            "AllScript::ChangeNickname")) {
        Show(menuChangeNickname2, false);
        Show(menuChangeNickname3, true);
        return;
    }
    // Every refusal is behind us here. The name has to be stored before RenewalName and the colour
    // samples below, which take it from the profile and not from the input field.
    data->SetNickname(inputEditName->text());
    game::menu::Pay(kNicknameChangePrice, "AllScript::ChangeNickname");
    RenewalGems();
    RenewalName();
    for (const zv::Ref<zv::Text>& sample : selectorNicknameColorArray)
        if (sample) sample->SetText(data->Nickname());
    Show(menuChangeNickname1, false);
    Show(menuChangeNickname2, false);
}
