#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace zv {

enum class LogLevel { Debug, Info, Warning, Error };

// One line as it went to the log, kept in memory so tests and scripts can inspect what was written.
struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's log: spdlog underneath, three game-visible levels plus Debug for diagnostics.
// Every line is also kept in a bounded in-memory history (see History()).
class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
    }

    // Lowest level that reaches the console (the history keeps everything).
    static void SetConsoleLevel(LogLevel level);

    // A copy of the most recent lines, oldest first (at most HistoryCapacity).
    static std::vector<LogLine> History();
    // Index of the next line to be written; pair with HistorySince to read only new lines.
    static size_t HistoryCursor();
    static std::vector<LogLine> HistorySince(size_t cursor);
    static void ClearHistory();

    static constexpr size_t HistoryCapacity = 20000;
};

const char* ToString(LogLevel level);

}  // namespace zv
