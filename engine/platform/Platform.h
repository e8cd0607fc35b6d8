#pragma once

namespace zv {

// What the build's platform is, for the few behaviours that differ in kind (the rest of the
// browser build's differences are whole sources in the modules' browser/ folders).
struct Platform {
#ifdef __EMSCRIPTEN__
    static constexpr bool kBrowser = true;
#else
    static constexpr bool kBrowser = false;
#endif
};

}  // namespace zv
