/*
 * Plays a one-time opening with one button and a single flag. Enabling the screen clears the flag
 * and puts up the closed case; the first press starts the opening, and the next one swaps the
 * screen for the main menu.
 */
#include "game/cases/FirstCaseOpen.h"

#include "engine/platform/Prefs.h"
#include "game/cases/AnimationCase.h"
#include "game/core/GameCore.h"
#include "game/core/SceneRefs.h"
#include "game/menu/AllScript.h"
#include "game/core/GameServices.h"

namespace {

using game::Show;

}  // namespace

void FirstCaseOpen::OnEnable() {
    press = false;
    Show(audio, true);
    Show(firstBrawler, true);
    Show(mainMenu, false);
    Show(dropBrawler, false);
    Show(emergenceCase, true);
    Show(pressToOpen, true);
    if (but) but->SetInteractable(true);
}

void FirstCaseOpen::Open() {
    if (!press) {
        Show(pressToOpen, false);
        press = true;
        // Back on when the opening has played.
        if (but) but->SetInteractable(false);
        if (anim) {
            anim->AnimOpen();
        } else {
            // With no animation to call them, the two end steps run here; otherwise the button
            // switched off above would stay off.
            pop();
            OnButton();
        }
        SaveOpenCaseVariable();
        if (GameCore* core = game::Core("FirstCaseOpen::Open");
            core != nullptr && !core->OnServicesInitializationHandler.Empty())
            core->OnServicesInitializationHandler.Raise();
        return;
    }
    Show(audio, false);
    Show(firstBrawler, false);
    Show(mainMenu, true);
    if (music) music->SetVolume(AllScript::kMenuMusicVolume);
}

void FirstCaseOpen::OnButton() {
    if (but) but->SetInteractable(true);
}

void FirstCaseOpen::pop() {
    Show(dropBrawler, true);
    Show(emergenceCase, false);
}

void FirstCaseOpen::SaveOpenCaseVariable() {
    // Writes only when the stored value is not already 1, so a repeated opening leaves the
    // preference untouched.
    if (zv::Prefs::GetInt(SHOW_FIRST_CASE) != 1) zv::Prefs::SetInt(SHOW_FIRST_CASE, 1);
}
