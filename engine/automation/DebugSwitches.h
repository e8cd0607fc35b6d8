#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Named developer actions ("switches") that a script sets with `debug-switch NAME`, or with
// `debug-switch NAME VALUE` for a switch that takes a number, accepted only in the development
// environment. Objects register their switches while they live; a switch whose owner has been
// destroyed is forgotten. Main thread only.
class DebugSwitches : public EngineSystem {
public:
    static DebugSwitches& Get();

    // A later switch of the same name shadows an earlier one while its owner lives.
    void Register(const Object* owner, std::string name, std::function<void()> action);
    // A switch that takes a number; one name may have both kinds.
    void Register(const Object* owner, std::string name, std::function<void(int)> action);
    // Runs the newest live switch called `name`; false when there is none, or when it takes a
    // number (Set(name, value)) or takes none (Set(name)).
    bool Set(std::string_view name);
    bool Set(std::string_view name, int value);
    // The live switches' names, oldest first, for messages.
    std::vector<std::string> Names();

private:
    struct Switch {
        std::string name;
        Ref<const Object> owner;
        std::function<void()> action;
        std::function<void(int)> valued;
    };
    void Forget();
    // The newest live switch of that name and kind.
    const Switch* Find(std::string_view name, bool valued);

    std::vector<Switch> switches_;
};

}  // namespace zv
