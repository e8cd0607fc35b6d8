// The hub's economy: the notice shown when the player cannot pay.
#include "game/menu/AllScript.h"

#include "engine/core/Log.h"

void AllScript::ShopNotice() {
    if (!shopNotice) {
        zv::Log::Warning("[AllScript::ShopNotice] No notice to show: not enough funds");
        return;
    }
    shopNotice->SetActive(true);
}
