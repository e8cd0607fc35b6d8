/*
 * Translates between KeyCode values, the names scripts write, and SDL scancodes. A key's name is
 * read from a table indexed by the enum value. The reverse lookup searches that table first, then
 * a short alias list, then single digits. Scancodes pass through three range checks before a
 * switch handles the rest. All of this leans on the order of the enumerators, so a key added or
 * moved in KeyCode needs the same change in the name table.
 */
#include "engine/input/KeyCode.h"

#include <SDL2/SDL_scancode.h>

#include <array>
#include <cctype>
#include <string>

namespace zv {
namespace {

// Count is the last enumerator, so its value is the number of keys with None included. A name list
// that is too long fails to compile, but one that is too short leaves empty names at its end.
constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);

// clang-format off
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
// clang-format on

struct Alias {
    std::string_view name;
    KeyCode key;
};
// Names that give no side stand for the left key: "shift" finds LeftShift.
constexpr Alias kAliases[] = {
    {"enter", KeyCode::Return},     {"esc", KeyCode::Escape},       {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow}, {"up", KeyCode::UpArrow},       {"down", KeyCode::DownArrow},
    {"shift", KeyCode::LeftShift},  {"ctrl", KeyCode::LeftControl}, {"alt", KeyCode::LeftAlt},
    {"del", KeyCode::Delete},
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter because std::tolower is undefined for negative values, which a plain
        // char can hold for non-ASCII bytes.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Only meaningful within a run of consecutive enumerators, and the result is not checked, so
// callers test the range first. Offset(KeyCode::A, 3) gives D.
KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

}  // namespace

std::string_view KeyName(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    // Count and values outside the enum come back as "None"; a negative one turns into a huge
    // index and fails the same test.
    return i < kKeyCount ? kNames[i] : kNames[0];
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    // Starting at 1 skips "None", so that name gives nullopt and not a key.
    for (size_t i = 1; i < kKeyCount; ++i) {
        if (EqualsIgnoreCase(kNames[i], name)) return static_cast<KeyCode>(i);
    }
    for (const Alias& a : kAliases) {
        if (EqualsIgnoreCase(a.name, name)) return a.key;
    }
    // "7" gives Alpha0 + 7, which is Alpha7. The size test comes first so that an empty name is
    // never indexed.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return Offset(KeyCode::Alpha0, name[0] - '0');
    return std::nullopt;
}

KeyCode KeyFromScancode(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return Offset(KeyCode::A, scancode - SDL_SCANCODE_A);
    // SDL puts 0 after 9 while KeyCode puts Alpha0 before Alpha1, so this range covers 1 to 9 and
    // the switch takes 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return Offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return Offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
    switch (scancode) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
        // Both Enter keys give Return, so callers cannot tell them apart.
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return KeyCode::Escape;  // the phone's back button
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_INSERT:
            return KeyCode::Insert;
        case SDL_SCANCODE_HOME:
            return KeyCode::Home;
        case SDL_SCANCODE_END:
            return KeyCode::End;
        case SDL_SCANCODE_PAGEUP:
            return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return KeyCode::PageDown;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

}  // namespace zv
