#pragma once

#include <optional>
#include <string_view>

namespace zv {

// Keys the games and the UI read, independent of SDL. Letters and digits are physical keys (the
// same place on every keyboard layout), so WASD steers also with a Russian layout.
// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

// The key's name as scripts write it ("Escape", "LeftArrow", "A", "Alpha1").
std::string_view KeyName(KeyCode key);
// A key by name, case-insensitive; a few common aliases are accepted ("Enter", "Esc", "Left",
// "1").
std::optional<KeyCode> KeyFromName(std::string_view name);
// The key at an SDL scancode (an int, so this header needs no SDL); None for keys we do not map.
KeyCode KeyFromScancode(int scancode);

}  // namespace zv
