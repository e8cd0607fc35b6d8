#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/cases/BrawlerPictures.h"

#include <memory>

namespace Assets::Scripts {

// The picture of the current brawler for a mini-game's player.
class BrawlersSpritesInfo : public zv::Component {
public:
    // Scene data: the scene's brawler pictures, indexed by the id the profile's current brawler holds.
    BrawlerPictures _brawlersSpritesCollection;

    // The current brawler's picture: a custom brawler's own picture for a negative id. The
    // starting brawler's picture (logged) when there is none to show.
    std::shared_ptr<zv::Sprite> GetBrawlersSprite() const;
};

}  // namespace Assets::Scripts
