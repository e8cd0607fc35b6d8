/*
 * Keeps two name-keyed tables in the running engine's Resources system: builders that make a new
 * object on each call, and typed assets that are loaded on first use and then shared. Since every
 * static call goes through Get, an engine must be current even to register.
 */
#include "engine/core/Resources.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace zv {

Resources& Resources::Get() {
    return Engine::Current().System<Resources>();
}

void Resources::RegisterTemplate(std::string name, TemplateBuilder builder) {
    Get().templates_[std::move(name)] = std::move(builder);
}

GameObject* Resources::Instantiate(std::string_view name) {
    Resources& r = Get();
    auto it = r.templates_.find(name);
    if (it == r.templates_.end()) {
        Log::Error("[Resources::Instantiate] No template named '{}'", name);
        return nullptr;
    }
    GameObject* object = it->second();
    if (object == nullptr) Log::Error("[Resources::Instantiate] The template '{}' built nothing", name);
    return object;
}

void Resources::Register(std::string name, std::type_index type,
                         std::function<std::shared_ptr<void>()> loader) {
    // Registering a name again replaces type and loader and forgets the loaded asset; holders of
    // the old pointer keep it alive.
    Get().assets_.insert_or_assign(std::move(name), Asset{type, std::move(loader), nullptr});
}

std::shared_ptr<void> Resources::LoadUntyped(std::string_view name, std::type_index type) {
    Resources& r = Get();
    auto it = r.assets_.find(name);
    // The type must match exactly, even for a base class, because Load casts the untyped pointer
    // without a check.
    if (it == r.assets_.end() || it->second.type != type) return nullptr;
    Asset& asset = it->second;
    // A loader that returns nullptr leaves nothing cached, so the next load calls it again.
    if (!asset.loaded) asset.loaded = asset.loader();
    return asset.loaded;
}

}  // namespace zv
