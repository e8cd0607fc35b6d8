#pragma once

#include <string_view>

namespace zv {

class GameObject;

// Finds objects as scripts name them: an object name, or a path "parent/child" (each part the
// direct parent of the next) when a name is not unique. Loaded scenes are searched in hierarchy
// order and the first active match wins.
class ObjectFinder {
public:
    // The first active match; with includeInactive, else the first match of any kind.
    static GameObject* Find(std::string_view path, bool includeInactive = false);
    // How many loaded objects match, shown or hidden (those being destroyed do not count).
    static int Count(std::string_view path);
};

}  // namespace zv
