#pragma once

#include "engine/core/Component.h"

namespace Assets::Scripts::Games {

// Stops the game's time; bound beside the pause button's own operation.
class DeathMenuPause final : public zv::Component {
public:
    void pause();
};

}  // namespace Assets::Scripts::Games
