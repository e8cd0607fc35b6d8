// The hub's pass: the level that the opened cases reach and which prizes it unlocks.
#include "game/menu/AllScript.h"

#include "game/core/DataService.h"
#include "game/core/GameServices.h"

#include <string>

using Assets::Scripts::Services::DataService;

namespace {

constexpr std::int32_t kCasesPerLevel = 15;
constexpr std::int32_t kMaxLevel = 20;

}  // namespace

void AllScript::ZorbPass() {
    DataService* data = game::Profile("AllScript::ZorbPass");
    if (data == nullptr) return;
    if (data->ZorbPassLevel() <= kMaxLevel)
        data->ChangeZorbPassLevel(data->TotalNumberOfOpenCases() / kCasesPerLevel);
    if (zorbPassSlider) zorbPassSlider->SetValue(static_cast<float>(data->TotalNumberOfOpenCases()));
    if (zorbPassSliderMenu) zorbPassSliderMenu->SetValue(static_cast<float>(data->ZorbPassLevel()));
    if (data->ZorbPassLevel() >= kMaxLevel) {
        if (data->ZorbPassLevel() != kMaxLevel) data->ChangeZorbPassLevel(kMaxLevel);
        if (textSliderZorbPassMenu) textSliderZorbPassMenu->SetText(ZORB_PASS_MAX_LEVEL);
    } else if (textSliderZorbPassMenu) {
        textSliderZorbPassMenu->SetText(std::to_string(data->ZorbPassLevel()) + "/20");
    }
    const std::int32_t level = data->ZorbPassLevel();
    for (size_t i = 0; i < zorbPassPriseMass.size(); ++i)
        if (zv::Button* prize = zorbPassPriseMass[i].Get())
            prize->SetInteractable(static_cast<std::int32_t>(i) < level);
}
