#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace game::analytics {

// The local analytics back end: one JSON object per line ({"time", "event", "session"}) appended to
// a journal file. When the file would grow beyond its cap it becomes the one previous generation
// (name.1.jsonl, replacing an older one) and a new file starts, so the journal never takes more
// than twice the cap on the disk. A crash may cut the last line short; readers skip such a line.
class EventJournal {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

    EventJournal(std::filesystem::path file, std::string sessionId,
                 std::uintmax_t maxBytes = kDefaultMaxBytes);

    // Appends the event; false when the journal cannot be written (logged once).
    bool LogEvent(const std::string& name);

    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path PreviousFile() const;

private:
    bool Open();
    bool Rotate();

    std::filesystem::path file_;
    std::string sessionId_;
    std::uintmax_t maxBytes_;
    std::ofstream out_;
    std::uintmax_t size_ = 0;
    bool reportedFailure_ = false;
};

}  // namespace game::analytics
