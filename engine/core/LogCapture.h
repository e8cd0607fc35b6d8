#pragma once

#include "engine/core/Log.h"

#include <string_view>
#include <vector>

namespace zv {

// Collects the log lines written while it lives; tests use it to check exact log texts.
class LogCapture {
public:
    LogCapture();

    std::vector<LogLine> Lines() const;
    // True when some line at this level (any level when omitted) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    // How many lines contain the text.
    size_t Count(std::string_view text) const;

private:
    size_t cursor_;
};

}  // namespace zv
