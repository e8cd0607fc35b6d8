/*
 * Builds and destroys a scene; destroying roots_ needs GameObject's complete type.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace zv {

Scene::Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}

Scene::~Scene() = default;

}  // namespace zv
