/*
 * Reaches the hooks through the current engine and splits a property name into its base and
 * optional index.
 */
#include "engine/automation/AutomationHooks.h"

#include "engine/core/Engine.h"

#include <charconv>

namespace zv {

AutomationHooks& AutomationHooks::Get() {
    return Engine::Current().System<AutomationHooks>();
}

std::optional<ProfileProperty> ProfileProperty::Parse(std::string_view text) {
    const size_t open = text.find('[');
    if (open == std::string_view::npos) {
        if (text.empty() || text.find(']') != std::string_view::npos) return std::nullopt;
        return ProfileProperty{std::string(text), std::nullopt};
    }
    // "A[]" fails the last test: open is 1 and size 3, so 3 > 2.
    if (open == 0 || text.back() != ']' || open + 2 > text.size() - 1) return std::nullopt;
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    int index = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Parsing stops at the first non-digit, so "A[1x]" fails on `end`; an overflowing number fails
    // on `ec`.
    if (ec != std::errc() || end != digits.data() + digits.size() || index < 0) return std::nullopt;
    return ProfileProperty{std::string(text.substr(0, open)), index};
}

}  // namespace zv
