/*
 * Hands each reset callback to the running engine's system object, whose destructor calls them
 * last-registered first; with no current engine the callback is dropped unrun.
 */
#include "game/patterns/SingletonLifetime.h"

#include "engine/core/Engine.h"

namespace Ironleaf::DesignPatterns::Singletons {

void SingletonLifetime::ResetWithEngine(std::function<void()> reset) {
    if (!zv::Engine::HasCurrent()) return;
    zv::Engine::Current().System<SingletonLifetime>().resets_.push_back(std::move(reset));
}

SingletonLifetime::~SingletonLifetime() {
    for (auto it = resets_.rbegin(); it != resets_.rend(); ++it) (*it)();
}

}  // namespace Ironleaf::DesignPatterns::Singletons
