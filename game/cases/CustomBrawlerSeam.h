#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Assets::Scripts {

// What a custom brawler shows: the player's picture and texts, by custom index 0 to 9.
class ICustomBrawlerSource {
public:
    virtual ~ICustomBrawlerSource() = default;
    // Nullptr while the slot has no picture.
    virtual std::shared_ptr<zv::Sprite> GetSprite(std::int32_t index) const = 0;
    virtual std::string GetName(std::int32_t index) const = 0;
    virtual std::string GetDescription(std::int32_t index) const = 0;
};

// The one place where negative brawler ids reach the custom brawlers. Their picture store and
// chooser come with the custom case editor, which installs itself here; until one is installed
// no custom brawler can be shown, and the screens log that and change nothing. One per engine.
class CustomBrawlerSeam : public zv::EngineSystem {
public:
    static CustomBrawlerSeam& Get();

    void Install(std::shared_ptr<ICustomBrawlerSource> source) { source_ = std::move(source); }
    // Nullptr (with a warning naming `caller`) when no source is installed or the index is
    // outside 0 to 9.
    const ICustomBrawlerSource* SourceFor(std::int32_t index, const char* caller) const;

private:
    std::shared_ptr<ICustomBrawlerSource> source_;
};

}  // namespace Assets::Scripts
