#pragma once

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeName.h"
#include "game/patterns/Attributes.h"
#include "game/patterns/SingletonLifetime.h"

#include <memory>
#include <string>

namespace Ironleaf::DesignPatterns::Singletons {

// Base of stored data assets that exist once: Instance loads the asset named by T::Asset, or makes
// a default T when it cannot be loaded. T must carry an AssetAttribute and be default-constructible.
template <typename T>
class SingletonAsset {
public:
    static std::shared_ptr<T> Instance() {
        if (_instance) return _instance;
        _instance = LoadAsset();
        if (!_registered) {
            _registered = true;
            SingletonLifetime::ResetWithEngine([] {
                _instance.reset();
                _registered = false;
            });
        }
        return _instance;
    }

private:
    static std::shared_ptr<T> LoadAsset() {
        const std::string type = zv::ShortTypeName<T>();
        if constexpr (!Attributes::HasAssetAttribute<T>) {
            zv::Log::Error("[" + type + "::LoadAsset] AssetAttribute required");
            return nullptr;
        } else {
            const std::string name(T::Asset.Name);
            std::shared_ptr<T> asset = zv::Resources::Load<T>(name);
            zv::Log::Write(asset ? zv::LogLevel::Info : zv::LogLevel::Warning,
                           "[" + type + "::LoadAsset] " + name + (asset ? " load success" : " load fail"));
            return asset ? asset : CreateAsset(T::Asset);
        }
    }

    // A default T; empty when its constructor throws.
    static std::shared_ptr<T> CreateAsset(const Attributes::AssetAttribute& attribute) {
        std::shared_ptr<T> asset;
        try {
            asset = std::make_shared<T>();
        } catch (...) {
            asset = nullptr;
        }
        zv::Log::Write(asset ? zv::LogLevel::Info : zv::LogLevel::Error,
                       "[" + zv::ShortTypeName<T>() + "::CreateAsset] " + std::string(attribute.Name) +
                           (asset ? " creation success" : " creation fail"));
        return asset;
    }

    static inline std::shared_ptr<T> _instance;
    static inline bool _registered = false;
};

}  // namespace Ironleaf::DesignPatterns::Singletons
