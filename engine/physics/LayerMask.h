#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zv {

// A set of object layers (bit n stands for layer n, 0 to 31), as contact rules and casts use them.
// Layer names belong to the running engine's physics settings (Physics2D::SetLayerName).
struct LayerMask {
    static constexpr int kLayerCount = 32;

    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    // The mask of one layer; an invalid layer gives the empty mask.
    static constexpr LayerMask Layer(int layer) {
        return IsValidLayer(layer) ? LayerMask(1u << static_cast<unsigned>(layer)) : Nothing();
    }
    static constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

    constexpr bool Contains(int layer) const { return (value & Layer(layer).value) != 0; }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;

    // Layer of a name, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Name of a layer, empty when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are logged and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace zv
