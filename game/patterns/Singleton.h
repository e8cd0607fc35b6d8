#pragma once

#include "game/patterns/SingletonLifetime.h"

#include <memory>

namespace Ironleaf::DesignPatterns::Singletons {

// Base of plain-class singletons: one T, made with its parameterless constructor on first access.
// T derives from Singleton<T> and befriends it when its constructor is private. Main thread only.
template <typename T>
class Singleton {
public:
    static T& Instance() {
        if (!_instance) {
            _instance.reset(new T());
            SingletonLifetime::ResetWithEngine([] { _instance.reset(); });
        }
        return *_instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Ironleaf::DesignPatterns::Singletons
