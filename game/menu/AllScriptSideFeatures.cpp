// The hub's side features: the bread card and the slide-out side menu.
#include "game/menu/AllScript.h"

void AllScript::ActivateBread() {
    if (bread) bread->SetActive(true);
}

void AllScript::OpenCloseAdidas() {
    if (onOffAdidas) {
        if (adidasMenuAnim) adidasMenuAnim->SetBool(SideMenuAnimator::kClose, true);
        onOffAdidas = false;
        return;
    }
    if (adidasMenu) adidasMenu->SetActive(true);
    if (adidasMenuAnim) adidasMenuAnim->SetBool(SideMenuAnimator::kClose, false);
    onOffAdidas = true;
}
