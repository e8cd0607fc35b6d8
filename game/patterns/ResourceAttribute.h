#pragma once

#include <concepts>
#include <string_view>

namespace Ironleaf::DesignPatterns::Attributes {

// Names the stored object template from which a component singleton is made. A class carries it
// as `static constexpr ResourceAttribute Resource{"TemplateName"};`.
struct ResourceAttribute {
    std::string_view Name;
};

template <typename T>
concept HasResourceAttribute = requires {
    { T::Resource } -> std::convertible_to<ResourceAttribute>;
};

}  // namespace Ironleaf::DesignPatterns::Attributes
