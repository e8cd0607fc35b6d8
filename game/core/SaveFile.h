#pragma once

#include "engine/core/Task.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// One save file of the game and the rules of writing it, shared by the profile and the system
// record. Reads and writes run on worker threads one at a time, in the order they were asked for
// (the file's own lane), so the text requested last is the one that stays; each write is whole
// (UTF-8 with byte-order mark, temporary name, flushed, renamed). A file that could not be read
// whole is kept beside itself as "<name>.damaged-<time>" before any write can replace it. The file
// also keeps its record's dirty flag and tells when a dirty record's autosave is due.
//
// Its tasks hold the file's state, not the SaveFile, so an owner that goes away while a write is
// on its way leaves nothing dangling.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path);

    const std::filesystem::path& Path() const;
    bool Exists() const;

    // The file's bytes; throws std::runtime_error (path and reason) when it cannot be read. Leftover
    // temporaries of killed writers beside it are removed first.
    zv::Task<std::string> ReadAsync() const;
    // Keeps the file as it is now beside itself, ahead of every write asked for later, and logs
    // where under `owner`'s name (once per run of the file). When it cannot be kept, writes are
    // refused (they throw) until it can: the original is never written over.
    void KeepAside(std::string_view owner, std::string_view reason);

    // Writes `text` after the reads and writes asked for before; throws when it could not be.
    zv::Task<> WriteAsync(std::string text) const;

    // The record changed since it was last written.
    bool IsDirty() const;
    void MarkDirty();
    // Writes the record's `text`: the flag is cleared now and set again when the write fails (the
    // failure is rethrown).
    zv::Task<> SaveDirtyAsync(std::string text);
    // A dirty record is due for its autosave once `intervalSeconds` of real time have passed since
    // its last save began.
    bool AutosaveDue(double intervalSeconds) const;

private:
    struct State;
    static zv::Task<std::string> Read(std::shared_ptr<State> state);
    static zv::Task<> Write(std::shared_ptr<State> state, std::string text);

    std::shared_ptr<State> state_;
};
