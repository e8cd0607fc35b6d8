/*
 * Sends log lines to two places: a bounded history in memory and a coloured spdlog logger on
 * stderr. Write adds to the history under its mutex and prints after releasing it; the console
 * level filters the printing only, so the history keeps debug lines too. To read what is new, take
 * HistoryCursor first and pass it to HistorySince later.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <mutex>

namespace zv {
namespace {

struct LogHistory {
    std::mutex mutex;
    std::deque<LogLine> lines;
    size_t written = 0;  // total lines ever written; lines.front() has index written - lines.size()
};

LogHistory& TheHistory() {
    static LogHistory history;
    return history;
}

spdlog::logger& Console() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto l = std::make_shared<spdlog::logger>("zv", sink);
        l->set_pattern("%^[%L]%$ %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    {
        LogHistory& h = TheHistory();
        std::lock_guard lock(h.mutex);
        h.lines.push_back({level, std::string(text)});
        if (h.lines.size() > HistoryCapacity) h.lines.pop_front();
        ++h.written;
    }
    // text goes in as an argument, not as the format, so braces in it are printed as they stand.
    Console().log(ToSpd(level), "{}", text);
}

void Log::SetConsoleLevel(LogLevel level) {
    Console().set_level(ToSpd(level));
}

std::vector<LogLine> Log::History() {
    return HistorySince(0);
}

size_t Log::HistoryCursor() {
    LogHistory& h = TheHistory();
    std::lock_guard lock(h.mutex);
    return h.written;
}

std::vector<LogLine> Log::HistorySince(size_t cursor) {
    LogHistory& h = TheHistory();
    std::lock_guard lock(h.mutex);
    // Cursors count lines ever written. With 10 written and 4 held, first is 6: cursor 8 gives
    // from = 2 and the last two lines, cursor 3 gives all four, and cursor 10 gives none.
    const size_t first = h.written - h.lines.size();
    const size_t from = cursor > first ? cursor - first : 0;
    if (from >= h.lines.size()) return {};
    return {h.lines.begin() + static_cast<std::ptrdiff_t>(from), h.lines.end()};
}

void Log::ClearHistory() {
    LogHistory& h = TheHistory();
    std::lock_guard lock(h.mutex);
    // written is left alone, so cursors taken earlier still work: the next line carries on the
    // running count.
    h.lines.clear();
}

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace zv
