#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Named developer actions ("switches") that a script sets with `debug-switch NAME`, accepted only
// in the development environment. Objects register their switches while they live; a switch
// whose owner has been destroyed is forgotten. Main thread only.
class DebugSwitches : public EngineSystem {
public:
    static DebugSwitches& Get();

    // A later switch of the same name shadows an earlier one while its owner lives.
    void Register(const Object* owner, std::string name, std::function<void()> action);
    // Runs the newest live switch called `name`; false when there is none.
    bool Set(std::string_view name);
    // The live switches' names, oldest first, for messages.
    std::vector<std::string> Names();

private:
    struct Switch {
        std::string name;
        Ref<const Object> owner;
        std::function<void()> action;
    };
    void Forget();

    std::vector<Switch> switches_;
};

}  // namespace zv
