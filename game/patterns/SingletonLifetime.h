#pragma once

#include "engine/core/EngineSystem.h"

#include <functional>
#include <vector>

namespace Ironleaf::DesignPatterns::Singletons {

// The class-level state of the singletons lives as long as the running engine. The game runs one
// engine per process, so this is the process; tests that make an engine per case get fresh
// singletons in every case instead of a destroyed-flag left over from the last one.
class SingletonLifetime : public zv::EngineSystem {
public:
    // Runs `reset` when the running engine shuts down, after its scenes are gone. Without a
    // running engine the state simply lives as long as the process.
    static void ResetWithEngine(std::function<void()> reset);

    SingletonLifetime() = default;
    SingletonLifetime(const SingletonLifetime&) = delete;
    SingletonLifetime& operator=(const SingletonLifetime&) = delete;
    // Runs the resets, latest first.
    ~SingletonLifetime() override;

private:
    std::vector<std::function<void()>> resets_;
};

}  // namespace Ironleaf::DesignPatterns::Singletons
