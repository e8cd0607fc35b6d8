#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <exception>
#include <typeinfo>

namespace zv {

// Runs a component callback; an exception is logged with the component's type and never
// escapes into the frame loop, as a script error would not stop a game.
template <typename Fn>
void SafeCall(Component& c, const char* callback, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("[{}::{}] {}", ShortTypeName(typeid(c)), callback, e.what());
    } catch (...) {
        Log::Error("[{}::{}] unknown exception", ShortTypeName(typeid(c)), callback);
    }
}

}  // namespace zv
