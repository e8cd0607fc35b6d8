/*
 * Copies the nickname into the label once, and only when both profile and label exist.
 */
#include "game/core/ProfileNickname.h"

#include "game/core/DataService.h"
#include "game/core/GameServices.h"

void ProfileNickname::Start() {
    const auto* data = game::Profile("ProfileNickname::Start");
    if (data != nullptr && profileNickname) profileNickname->SetText(data->Nickname());
}
