/*
 * Serves slot pictures from memory and keeps them in step with files handled on a worker lane.
 * LoadAll and GetImageData both read through ReadSlotFile, turn the outcome into a sprite in
 * Logged, and store it only if the slot's version has not moved during the wait.
 * SaveImageDataToDirectory raises that version and fills memory before its file is written. Each
 * of these paths announces its changes through CallSubscribersIfLoadComplete.
 */
#include "game/cases/CustomBrawlerData.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Paths.h"
#include "engine/ui/RectTransform.h"
#include "game/patterns/KeepFirstAwake.h"

#include <fmt/format.h>

#include <system_error>
#include <utility>
#include <vector>

namespace Assets::Scripts::Custom {

// What reading one slot's file gave: the picture, or why there is none (empty: no file).
struct CustomBrawlerData::Loaded {
    std::shared_ptr<zv::Texture> texture;
    std::string error;
    std::filesystem::path keptAside;
};

namespace {

std::shared_ptr<zv::Sprite> SpriteOf(std::shared_ptr<zv::Texture> texture, std::int32_t id) {
    // The whole picture, its pivot at the lower left corner.
    return zv::Sprite::Create(std::move(texture), fmt::format("CustomBrawler{}", id), {0.0f, 0.0f});
}

}  // namespace

void CustomBrawlerData::Awake() {
    Ironleaf::DesignPatterns::Singletons::KeepFirstAwake(instance_, *this);
}

void CustomBrawlerData::Start() {
    CheckCompleteLoad();
}

bool CustomBrawlerData::IsSlot(std::int32_t id, const char* caller) {
    if (id >= 0 && id < kSlots) return true;
    zv::Log::Error("[CustomBrawlerData::{}] No custom slot {}: the slots are 0 to {}", caller, id,
                   kSlots - 1);
    return false;
}

std::shared_ptr<zv::Sprite> CustomBrawlerData::GetSprite(std::int32_t id) const {
    return IsSlot(id, "GetSprite") ? _brawlerSprites[static_cast<size_t>(id)] : nullptr;
}

// Static, so a screen can ask even when no store exists. The index is tested before the store is
// touched, since it is used directly as an array position. Every failed case falls through to one
// warning that gives the reason.
std::shared_ptr<zv::Sprite> CustomBrawlerData::PictureOr(std::int32_t index,
                                                         std::shared_ptr<zv::Sprite> fallback,
                                                         const char* caller) {
    const char* why = nullptr;
    if (index < 0 || index >= kSlots) {
        why = "is not a custom brawler (0 to 9)";
    } else if (Instance() == nullptr) {
        why = "cannot be shown: no custom picture store";
    } else if (const std::shared_ptr<zv::Sprite>& picture =
                   Instance()->_brawlerSprites[static_cast<size_t>(index)]) {
        return picture;
    } else {
        why = "has no picture";
    }
    zv::Log::Warning("[{}] Custom brawler {} {}: the starting brawler's picture is shown", caller, index,
                     why);
    return fallback;
}

std::string CustomBrawlerData::FolderText() {
    return zv::Paths::PersistentDataPath().string() + "_CustomCaseData";
}

std::filesystem::path CustomBrawlerData::SlotFile(std::int32_t id) {
    return std::filesystem::path(FolderText() + "\\" + std::to_string(id));
}

// Touches no member of the store, which is what lets it run on a worker. Exceptions end here as
// text in `error`, and logging is left to Logged once the wait is over.
CustomBrawlerData::Loaded CustomBrawlerData::ReadSlotFile(const std::filesystem::path& file) {
    Loaded loaded;
    if (!zv::FileSystem::Exists(file)) return loaded;
    try {
        const std::vector<std::uint8_t> bytes = zv::FileSystem::ReadAllBytes(file);
        zv::ImageDecodeResult decoded = zv::ImageCodec::Decode(bytes);
        if (decoded.ok()) {
            loaded.texture = std::move(decoded.texture);
            return loaded;
        }
        loaded.error = decoded.error;
        // Evidence of what went wrong: kept, and the slot counts as empty until a new picture.
        const std::filesystem::path aside = zv::FileSystem::DamagedName(file);
        // The error_code form keeps a failed rename from throwing, which would replace the decode
        // error with the rename's own. `keptAside` then stays empty and Logged leaves out the
        // second message.
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        if (!ec) loaded.keptAside = aside;
    } catch (const std::exception& e) {
        loaded.error = e.what();
    }
    return loaded;
}

// A missing file gives nullptr without a log line, because a slot with no picture is an ordinary
// state. Only an error text makes it log.
std::shared_ptr<zv::Sprite> CustomBrawlerData::Logged(std::int32_t id, Loaded loaded) {
    if (loaded.texture) return SpriteOf(std::move(loaded.texture), id);
    if (loaded.error.empty()) return nullptr;
    zv::Log::Error("Catch exception: {}", loaded.error);
    if (!loaded.keptAside.empty())
        zv::Log::Warning(
            "[CustomBrawlerData::TryLoadImageDataFromDirectory] The picture of slot {} cannot be "
            "read; it is kept as '{}'",
            id, loaded.keptAside.string());
    return nullptr;
}

zv::Task<std::shared_ptr<zv::Sprite>> CustomBrawlerData::GetImageData(std::int32_t id) {
    if (!IsSlot(id, "GetImageData")) co_return nullptr;
    const auto slot = static_cast<size_t>(id);
    if (_brawlerSprites[slot]) co_return _brawlerSprites[slot];
    // Taken before the wait and compared after it. If it is 4 here and a save makes it 5
    // meanwhile, the file's picture is dropped and the saved one is returned.
    const std::uint64_t version = _versions[slot];
    // The path is worked out now and captured by value, so the worker reads nothing from this
    // object.
    auto read = [file = SlotFile(id)] { return ReadSlotFile(file); };
    std::shared_ptr<zv::Sprite> picture = Logged(id, co_await _files.Run(std::move(read)));
    // A picture saved meanwhile is newer than the file as it was read.
    if (_versions[slot] != version || _brawlerSprites[slot]) co_return _brawlerSprites[slot];
    if (picture) {
        // Filled before the subscribers are called, so they find the new picture in memory and the
        // completeness check counts it.
        _brawlerSprites[slot] = picture;
        CallSubscribersIfLoadComplete();
    }
    co_return picture;
}

// A slot outside the range is logged, while an empty picture is ignored without a word. Memory
// gets a new sprite around the same texture, so the slot's name and lower left pivot hold whatever
// sprite the caller passed.
void CustomBrawlerData::SaveImageDataToDirectory(std::int32_t id, std::shared_ptr<zv::Sprite> picture) {
    if (!IsSlot(id, "SaveImageDataToDirectory") || !picture || !picture->texture) return;
    const auto slot = static_cast<size_t>(id);
    // Raised before the write is queued, so a read already under way finds its version out of date
    // when it returns.
    ++_versions[slot];
    _brawlerSprites[slot] = SpriteOf(picture->texture, id);
    zv::StartTask(this, Write(id, picture->texture));
    CallSubscribersIfLoadComplete();
}

// The job holds its own share of the texture, so another save of the same slot cannot free it
// during the write. Errors come back as text, empty for success, and are logged after the wait.
zv::Task<> CustomBrawlerData::Write(std::int32_t id, std::shared_ptr<zv::Texture> texture) {
    auto write = [file = SlotFile(id), texture = std::move(texture)]() -> std::string {
        try {
            // Beside the persistent folder, so the folder text needs a folder of its own too.
            std::filesystem::create_directories(FolderText());
            zv::ImageCodec::SavePng(*texture, file);
            return {};
        } catch (const std::exception& e) {
            return e.what();
        }
    };
    const std::string error = co_await _files.Run(std::move(write));
    if (!error.empty()) zv::Log::Error("Catch exception: {}", error);
}

void CustomBrawlerData::CheckCompleteLoad() {
    zv::StartTask(this, LoadAll());
}

zv::Task<> CustomBrawlerData::LoadAll() {
    std::array<std::filesystem::path, kSlots> files;
    for (std::int32_t id = 0; id < kSlots; ++id) files[static_cast<size_t>(id)] = SlotFile(id);
    // A copy of all the versions at the moment of asking: each slot is judged by itself later, so
    // a save to one slot does not discard what was read for the others.
    const std::array<std::uint64_t, kSlots> versions = _versions;
    auto read = [files] {
        std::array<Loaded, kSlots> all;
        for (size_t slot = 0; slot < all.size(); ++slot) all[slot] = ReadSlotFile(files[slot]);
        return all;
    };
    std::array<Loaded, kSlots> all = co_await _files.Run(std::move(read));
    for (std::int32_t id = 0; id < kSlots; ++id) {
        const auto slot = static_cast<size_t>(id);
        std::shared_ptr<zv::Sprite> picture = Logged(id, std::move(all[slot]));
        // With an unchanged version even an empty result is stored, so a reload empties a slot
        // whose file is gone or cannot be read.
        if (_versions[slot] == versions[slot]) _brawlerSprites[slot] = std::move(picture);
    }
    CallSubscribersIfLoadComplete();
}

// Completeness is worked out afresh on every call, so one empty slot is enough to make it false.
// OnImagesLoadedHandler is raised each time this runs with all slots filled, not just the first
// time, so its handlers must accept repeats.
void CustomBrawlerData::CallSubscribersIfLoadComplete() {
    if (!OnPicturesChangedHandler.Empty()) OnPicturesChangedHandler.Raise();
    IsImagesLoadComplete = true;
    for (const std::shared_ptr<zv::Sprite>& sprite : _brawlerSprites)
        if (!sprite) IsImagesLoadComplete = false;
    if (IsImagesLoadComplete && !OnImagesLoadedHandler.Empty()) OnImagesLoadedHandler.Raise();
}

// The growth is shared between the two corners by the pivot. Going from width 100 to 160 with
// pivot x 0.25 grows by 60: the left edge moves 15 left and the right edge 45 right, which leaves
// the pivot point where it was.
void CustomBrawlerData::SetSizeImage(zv::RectTransform& rect, zv::Vector2 size) {
    const zv::Vector2 current = rect.size();
    const zv::Vector2 pivot = rect.pivot();
    const zv::Vector2 grow = size - current;
    const zv::Vector2 min = rect.offsetMin();
    const zv::Vector2 max = rect.offsetMax();
    rect.SetOffsetMin({min.x - grow.x * pivot.x, min.y - grow.y * pivot.y});
    rect.SetOffsetMax({max.x + grow.x * (1.0f - pivot.x), max.y + grow.y * (1.0f - pivot.y)});
}

// Passing the current height back makes the vertical growth zero, so only the horizontal offsets
// change.
void CustomBrawlerData::ChangeWidth(zv::RectTransform& rect, float width) {
    SetSizeImage(rect, {width, rect.size().y});
}

void CustomBrawlerData::ChangeHeight(zv::RectTransform& rect, float height) {
    SetSizeImage(rect, {rect.size().x, height});
}

}  // namespace Assets::Scripts::Custom
