#pragma once

#include "engine/core/Color.h"

#include <array>

namespace game::art {

// The one palette every picture is painted from: bright cartoon colours, a deep indigo ink for
// outlines and soft indigo shadows. Change a colour here and the whole kit follows.
struct Palette {
    static constexpr zv::Color Ink = zv::Color::Hex(0x2A1F4C);
    static constexpr zv::Color InkSoft = zv::Color::Hex(0x4A3D78);
    static constexpr zv::Color Shadow = zv::Color::Hex(0x1A1033, 0.30f);
    static constexpr zv::Color White = zv::Color::Hex(0xFFFFFF);
    static constexpr zv::Color Cream = zv::Color::Hex(0xFFF4DE);
    static constexpr zv::Color Sky = zv::Color::Hex(0x5EC8FF);
    static constexpr zv::Color Blue = zv::Color::Hex(0x3D7DFF);
    static constexpr zv::Color Navy = zv::Color::Hex(0x22306B);
    static constexpr zv::Color Green = zv::Color::Hex(0x3DD26B);
    static constexpr zv::Color Lime = zv::Color::Hex(0xA6E84A);
    static constexpr zv::Color Yellow = zv::Color::Hex(0xFFD83F);
    static constexpr zv::Color Gold = zv::Color::Hex(0xFFB020);
    static constexpr zv::Color Orange = zv::Color::Hex(0xFF8A2B);
    static constexpr zv::Color Red = zv::Color::Hex(0xFF4D5E);
    static constexpr zv::Color Pink = zv::Color::Hex(0xFF7AC0);
    static constexpr zv::Color Magenta = zv::Color::Hex(0xE83FA1);
    static constexpr zv::Color Purple = zv::Color::Hex(0x8F5BFF);
    static constexpr zv::Color Teal = zv::Color::Hex(0x2ED3C6);
    static constexpr zv::Color Brown = zv::Color::Hex(0xA8663A);
    static constexpr zv::Color Grey = zv::Color::Hex(0xB9BED6);
    static constexpr zv::Color GreyDark = zv::Color::Hex(0x7D83A3);
    static constexpr zv::Color Charcoal = zv::Color::Hex(0x33334A);

    // Frame colours of the four rarities (Default, Epic, Legendary, Monochromatic).
    static constexpr zv::Color RarityDefault = zv::Color::Hex(0x4FA8FF);
    static constexpr zv::Color RarityEpic = zv::Color::Hex(0xA35BFF);
    static constexpr zv::Color RarityLegendary = zv::Color::Hex(0xFFC23A);
    static constexpr zv::Color RarityMonochromatic = zv::Color::Hex(0xF4F4F8);

    // Bright body colours for characters, in an order that keeps neighbours apart.
    static constexpr std::array<zv::Color, 14> Bodies = {
        zv::Color::Hex(0xFF6B6B), zv::Color::Hex(0x4ECDC4), zv::Color::Hex(0xFFD93D),
        zv::Color::Hex(0x8F5BFF), zv::Color::Hex(0x6BCB77), zv::Color::Hex(0xFF8FD1),
        zv::Color::Hex(0x4D96FF), zv::Color::Hex(0xFF9F45), zv::Color::Hex(0xB5E550),
        zv::Color::Hex(0x5ED1FF), zv::Color::Hex(0xE85D9A), zv::Color::Hex(0xC49BFF),
        zv::Color::Hex(0xF7F0E0), zv::Color::Hex(0x8BD3A0)};
};

}  // namespace game::art
