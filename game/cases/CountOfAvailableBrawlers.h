#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/cases/NewCase.h"

#include <cstdint>

class GameCore;

namespace Assets::Scripts {

// The label on a case tile that counts how many brawlers of that case the player owns. It counts
// once when it starts and again whenever the game core reports that this case was opened.
class CountOfAvailableBrawlers : public zv::Component {
public:
    zv::Ref<Case::NewCase> _newCase;
    zv::Ref<zv::Text> _brawlersCountText;

    // The handler of the game core's opened-case notification: `lowerId` is the lowest slot of the
    // case that was opened; another case's notification changes nothing.
    void UpdateBrawlersCount(int lowerId);

    void Start() override;
    void OnDestroy() override;

private:
    zv::Ref<GameCore> _subscribedTo;
};

}  // namespace Assets::Scripts
