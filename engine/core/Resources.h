#pragma once

#include "engine/core/EngineSystem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace zv {

class GameObject;

// Named object templates and named data assets of the running engine. The game registers them at
// start-up (like scenes), so code can build an object or load an asset by its storage name.
class Resources : public EngineSystem {
public:
    // Builds a fresh object from the template; returns nullptr when it cannot.
    using TemplateBuilder = std::function<GameObject*()>;

    static void RegisterTemplate(std::string name, TemplateBuilder builder);
    // A new object built from the named template; nullptr (with an error logged) when no template
    // of that name exists or its builder made nothing.
    static GameObject* Instantiate(std::string_view name);

    // `loader` makes the asset on its first load; it may return nullptr (the load fails).
    template <typename T>
    static void RegisterAsset(std::string name, std::function<std::shared_ptr<T>()> loader) {
        Register(std::move(name), typeid(T),
                 [loader = std::move(loader)] { return std::shared_ptr<void>(loader()); });
    }
    // The named asset of type T, loaded once and then kept; nullptr when none of that name and
    // type is registered or its loader failed.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(LoadUntyped(name, typeid(T)));
    }

private:
    struct Asset {
        std::type_index type;
        std::function<std::shared_ptr<void>()> loader;
        std::shared_ptr<void> loaded;
    };

    static Resources& Get();
    static void Register(std::string name, std::type_index type,
                         std::function<std::shared_ptr<void>()> loader);
    static std::shared_ptr<void> LoadUntyped(std::string_view name, std::type_index type);

    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::map<std::string, Asset, std::less<>> assets_;
};

}  // namespace zv
