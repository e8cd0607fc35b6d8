#pragma once

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector2.h"
#include "engine/core/WorkerLane.h"
#include "engine/render/Sprite.h"
#include "game/cases/BrawlerIds.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace zv {
class RectTransform;
}

namespace Assets::Scripts::Custom {

// The ten pictures of the custom case, by slot 0 to 9: kept in memory for the run and as PNG files
// on the device, loaded when the store starts. A long-lived service: the first one to wake
// survives every scene change. Files are read and written on workers, one at a time in the order
// asked for; a file that cannot be decoded is kept aside and the slot counts as empty.
class CustomBrawlerData : public zv::Component {
public:
    static CustomBrawlerData* Instance() { return instance_.Get(); }
    static constexpr int kSlots = BrawlerIds::kCustomBrawlerCount;

    // The memory cache by slot; an entry is empty while its slot has no picture.
    std::array<std::shared_ptr<zv::Sprite>, kSlots> _brawlerSprites;
    // Every slot has its picture in memory.
    bool IsImagesLoadComplete = false;

    zv::HandlerList<> OnImagesLoadedHandler;
    zv::HandlerList<> OnNameChangeHandler;
    zv::HandlerList<> OnDescriptionChangeHandler;
    zv::HandlerList<> OnCustomCaseSetupFullCompleteHandler;
    // Raised whenever a slot's picture may have come or changed (a file read, a save), complete or not.
    zv::HandlerList<> OnPicturesChangedHandler;

    // The memory entry of a slot: nullptr while it has no picture, and (logged) outside 0 to 9.
    std::shared_ptr<zv::Sprite> GetSprite(std::int32_t id) const;
    // The memory entry, or else the picture read from the slot's file (then kept in memory);
    // nullptr when there is neither.
    zv::Task<std::shared_ptr<zv::Sprite>> GetImageData(std::int32_t id);
    // Custom brawler `index`'s picture for a screen that must show one (the chooser, the menu, the
    // mini-games' player): the store's picture, or else `fallback` (slot 9's) with a log line
    // naming `caller` when the index is outside 0 to 9, the store is missing or the slot has none.
    static std::shared_ptr<zv::Sprite> PictureOr(std::int32_t index, std::shared_ptr<zv::Sprite> fallback,
                                                 const char* caller);
    // Keeps the picture in memory at once and writes it as the slot's file behind; a failed write
    // is logged and the picture lives for this run only.
    void SaveImageDataToDirectory(std::int32_t id, std::shared_ptr<zv::Sprite> picture);
    // Reads every slot's file again into memory, then checks for completeness.
    void CheckCompleteLoad();
    void CallSubscribersIfLoadComplete();

    // Resize a rectangle about its pivot (sizes in reference pixels): the pivot point stays put.
    static void SetSizeImage(zv::RectTransform& rect, zv::Vector2 size);
    static void ChangeWidth(zv::RectTransform& rect, float width);
    static void ChangeHeight(zv::RectTransform& rect, float height);

    // The folder text: the persistent data path with "_CustomCaseData" appended to its text.
    static std::string FolderText();
    // The slot's file: the folder text, a backslash and the slot number. Joined as text, so on
    // systems whose separator is "/" the backslash is part of the file's name; files stored by
    // earlier versions are found under the same text.
    static std::filesystem::path SlotFile(std::int32_t id);

    void Awake() override;
    void Start() override;

private:
    struct Loaded;
    // Reads and decodes one file (on a worker); a file that does not decode is moved aside.
    static Loaded ReadSlotFile(const std::filesystem::path& file);
    static std::shared_ptr<zv::Sprite> Logged(std::int32_t id, Loaded loaded);
    zv::Task<> LoadAll();
    zv::Task<> Write(std::int32_t id, std::shared_ptr<zv::Texture> texture);
    static bool IsSlot(std::int32_t id, const char* caller);

    static inline zv::Ref<CustomBrawlerData> instance_;
    // Bumped by every save of a slot, so a read started before it cannot undo it.
    std::array<std::uint64_t, kSlots> _versions{};
    zv::WorkerLane _files;
};

}  // namespace Assets::Scripts::Custom
