/*
 * Reads the log's shared history from the cursor taken at construction, so a capture stores no
 * lines itself and each query sees what has been written up to that moment.
 */
#include "engine/core/LogCapture.h"

namespace zv {

LogCapture::LogCapture() : cursor_(Log::HistoryCursor()) {}

std::vector<LogLine> LogCapture::Lines() const {
    return Log::HistorySince(cursor_);
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const LogLine& line : Lines())
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

// Counts matching lines, not occurrences: a line "ab ab" adds one for "ab".
size_t LogCapture::Count(std::string_view text) const {
    size_t n = 0;
    for (const LogLine& line : Lines())
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace zv
