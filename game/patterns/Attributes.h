#pragma once

#include <concepts>
#include <string_view>

namespace Ironleaf::DesignPatterns::Attributes {

// Names the stored data asset from which an asset singleton is loaded. A class carries it as
// `static constexpr AssetAttribute Asset{"AssetName"};`.
struct AssetAttribute {
    std::string_view Name;
};

// Names the stored object template from which a component singleton is made. A class carries it
// as `static constexpr ResourceAttribute Resource{"TemplateName"};`.
struct ResourceAttribute {
    std::string_view Name;
};

template <typename T>
concept HasAssetAttribute = requires {
    { T::Asset } -> std::convertible_to<AssetAttribute>;
};

template <typename T>
concept HasResourceAttribute = requires {
    { T::Resource } -> std::convertible_to<ResourceAttribute>;
};

}  // namespace Ironleaf::DesignPatterns::Attributes
