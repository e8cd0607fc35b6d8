/*
 * Queues the reads, writes and safety copies of one save file on a single worker lane, whose order
 * settles which of them sees which bytes. Path, lane and flags live in a shared State, so copies
 * of a SaveFile act on the same lane and dirty flag. A request to keep the original raises a flag
 * that later writes check on the lane before they replace anything.
 */
#include "game/core/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WorkerLane.h"
#include "engine/platform/FileSystem.h"
#include "game/core/Utf8BomFile.h"

#include <atomic>
#include <stdexcept>

struct SaveFile::State {
    std::filesystem::path path;
    zv::WorkerLane lane;
    bool dirty = false;          // main thread
    double lastSave = 0.0;       // main thread, unscaled seconds
    bool keptAsideOnce = false;  // main thread
    // Set on the main thread, cleared by the lane once the copy exists.
    std::atomic<bool> mustKeepAside{false};
};

namespace {

// Keeps `path` beside itself: a second name for the same bytes when the file system allows it
// (instant, and the rename of the next write leaves it untouched), else a copy.
std::filesystem::path KeepCopy(const std::filesystem::path& path) {
    const std::filesystem::path aside = zv::FileSystem::DamagedName(path);
    // The error_code overloads report failure without throwing, so a file system that has no hard
    // links falls through to the copy.
    std::error_code ec;
    std::filesystem::create_hard_link(path, aside, ec);
    if (ec) {
        ec.clear();
        std::filesystem::copy_file(path, aside, ec);
    }
    if (ec) throw std::runtime_error("'" + path.string() + "' could not be kept aside: " + ec.message());
    return aside;
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path path) : state_(std::make_shared<State>()) {
    state_->path = std::move(path);
}

const std::filesystem::path& SaveFile::Path() const {
    return state_->path;
}

bool SaveFile::Exists() const {
    return zv::FileSystem::Exists(state_->path);
}

zv::Task<std::string> SaveFile::ReadAsync() const {
    return Read(state_);
}

// Static, with the state passed by value: the coroutine frame owns a reference of its own and
// never touches a SaveFile after suspending.
zv::Task<std::string> SaveFile::Read(std::shared_ptr<State> state) {
    auto read = [path = state->path] {
        zv::FileSystem::RemoveStaleTemporaries(path);
        return zv::FileSystem::ReadAllText(path);
    };
    co_return co_await state->lane.Run(std::move(read));
}

void SaveFile::KeepAside(std::string_view owner, std::string_view reason) {
    // Later calls return here whatever their reason, also through another copy of this SaveFile,
    // since the flag is in the shared state.
    if (std::exchange(state_->keptAsideOnce, true)) return;
    // Raised before the job is queued. If the job fails the flag stays up, and the next write
    // tries the copy again.
    state_->mustKeepAside = true;
    state_->lane.Submit([state = state_, owner = std::string(owner), reason = std::string(reason)] {
        try {
            const std::filesystem::path aside = KeepCopy(state->path);
            state->mustKeepAside = false;
            zv::Log::Warning("[{}] '{}' could not be read whole ({}); the original was kept as '{}'", owner,
                             state->path.filename().string(), reason, aside.filename().string());
        } catch (const std::exception& e) {
            zv::Log::Error("[{}] {}; it is not written over until it can be", owner, e.what());
        }
    });
}

zv::Task<> SaveFile::WriteAsync(std::string text) const {
    return Write(state_, std::move(text));
}

zv::Task<> SaveFile::Write(std::shared_ptr<State> state, std::string text) {
    auto write = [state, text = std::move(text)] {
        if (state->mustKeepAside) {
            // A throw here leaves the flag set and skips the write below, so the original bytes
            // stay in place.
            KeepCopy(state->path);  // throws when it still cannot be kept
            state->mustKeepAside = false;
        }
        Utf8BomFile::Write(state->path, text);
    };
    co_await state->lane.Run(std::move(write));
}

bool SaveFile::IsDirty() const {
    return state_->dirty;
}

void SaveFile::MarkDirty() {
    state_->dirty = true;
}

zv::Task<> SaveFile::SaveDirtyAsync(std::string text) {
    std::shared_ptr<State> state = state_;
    // Cleared before the wait, not after it: a MarkDirty that arrives while the write is running
    // then survives and leads to another save.
    state->dirty = false;
    state->lastSave = zv::Time::unscaledTime();
    try {
        co_await Write(state, std::move(text));
    } catch (...) {
        // lastSave keeps the time this attempt began, so a failed save is retried by autosave
        // after a full interval, not at once.
        state->dirty = true;
        throw;
    }
}

bool SaveFile::AutosaveDue(double intervalSeconds) const {
    // With an interval of 30 and a save begun at 100, a dirty record is due from 130 on.
    return state_->dirty && zv::Time::unscaledTime() - state_->lastSave >= intervalSeconds;
}
