#pragma once

#include <ostream>

namespace zv {

// Prints the loaded scenes' objects, one a line, indented by depth: name, controls with their
// state (interactable or not, a toggle's value, a slider's value) and texts in quotes. An
// inactive object is marked and its children are left out.
class TreeDump {
public:
    static void Write(std::ostream& out);
};

}  // namespace zv
