// The hub's custom case: its panel and the notice that it is not complete yet.
#include "game/menu/AllScript.h"

#include "engine/core/Log.h"
#include "game/cases/CustomDefaultBox.h"

void AllScript::OpenCustomCase() {
    OpenPanel(&AllScript::customCaseMenu);
    if (customDefaultBox) customDefaultBox->ShowCaseOverview();
}

void AllScript::ClosedCustomCase() {
    if (customDefaultBox) customDefaultBox->ShowCaseOverview();
    ClosePanel(&AllScript::customCaseMenu);
}

void AllScript::CompleteNotice() {
    if (!completeNotice) {
        zv::Log::Warning("[AllScript::CompleteNotice] No notice to show: the custom case is not complete");
        return;
    }
    completeNotice->SetActive(true);
}
