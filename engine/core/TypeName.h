#pragma once

#include <string>
#include <typeinfo>

namespace zv {

// Readable name of a type, with namespaces ("Src::Startup::StartupController").
std::string TypeName(const std::type_info& type);
// The same without namespaces ("StartupController").
std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return TypeName(typeid(T));
}
template <typename T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace zv
