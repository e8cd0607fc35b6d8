/*
 * Turns the compiler's encoded type names into readable ones through the C++ ABI demangler,
 * falling back to the raw name if that fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zv {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the buffer with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = TypeName(type);
    // Drop template arguments for the search, then keep what follows the last "::".
    const size_t angle = name.find('<');
    // Searching backwards from the '<' skips any "::" inside the arguments: "a::B<c::D>" gives
    // "B<c::D>".
    const size_t colons = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace zv
