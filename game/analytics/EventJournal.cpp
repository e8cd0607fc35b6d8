/*
 * Appends each event as a JSON line, opening the file on the first event and rotating it before a
 * line would pass the cap. size_ tracks the file's length, so it must change only with a
 * successful write or a reopen.
 */
#include "game/analytics/EventJournal.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace game::analytics {

EventJournal::EventJournal(std::filesystem::path file, std::string sessionId, std::uintmax_t maxBytes)
    : file_(std::move(file)), sessionId_(std::move(sessionId)), maxBytes_(maxBytes) {}

std::filesystem::path EventJournal::PreviousFile() const {
    std::filesystem::path previous = file_;
    // "events.jsonl" becomes "events.1.jsonl".
    previous.replace_extension(".1" + file_.extension().string());
    return previous;
}

bool EventJournal::Open() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    out_.open(file_, std::ios::binary | std::ios::app);
    if (!out_) return false;
    // Append mode keeps earlier runs' lines, so their bytes must count towards the cap.
    size_ = std::filesystem::file_size(file_, ec);
    if (ec) size_ = 0;
    return true;
}

bool EventJournal::Rotate() {
    out_.close();
    std::error_code ec;
    std::filesystem::rename(file_, PreviousFile(), ec);
    if (ec) std::filesystem::remove(file_, ec);  // never let the journal grow past its cap
    return Open();
}

bool EventJournal::LogEvent(const std::string& name) {
    nlohmann::ordered_json entry;
    entry["time"] = zv::Clock::UtcNow().ToRoundTripString();
    entry["event"] = name;
    entry["session"] = sessionId_;
    const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    bool ok = out_.is_open() || Open();
    // With a cap of 1000, a size of 950 and a line of 80, 1030 is too much and the file rotates.
    // An empty file takes even an oversized line, since rotating would not help.
    if (ok && size_ > 0 && size_ + line.size() > maxBytes_) ok = Rotate();
    if (ok) {
        out_.write(line.data(), static_cast<std::streamsize>(line.size()));
        // Flushed before the check, so that a write error held back by the buffer shows up now.
        out_.flush();
        ok = static_cast<bool>(out_);
    }
    if (!ok) {
        if (!reportedFailure_)
            zv::Log::Error("[EventJournal::LogEvent] Could not write '{}'", file_.string());
        reportedFailure_ = true;
        // Closing and clearing the stream lets the next event try Open again.
        out_.close();
        out_.clear();
        return false;
    }
    size_ += line.size();
    return true;
}

}  // namespace game::analytics
