/*
 * Computes world position, rotation and scale from the local values by walking up the parent
 * chain, and turns world values back into local ones when they are set. Nothing is cached: each
 * query climbs to the root again, so its cost grows with depth. The hierarchy itself lives in
 * GameObject, and changes to it go through the Engine; this code translates between objects and
 * their transforms.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace zv {

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localEuler_, localScale_);
    const Transform* p = parent();
    // The parent's matrix stands on the left, so a point is first placed by the local values and
    // then by each ancestor in turn.
    return p != nullptr ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p != nullptr ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    SetLocalPosition(p != nullptr ? p->InverseTransformPoint(world) : world);
}

Vector3 Transform::eulerAngles() const {
    Vector3 e = localEuler_;
    // Adds the angles of all ancestors, so a child at z 30 under a parent at z 45 reads 75.
    // SetEulerAngles reverses this by subtracting the parent's sum.
    for (const Transform* p = parent(); p != nullptr; p = p->parent()) e += p->localEuler_;
    return e;
}

void Transform::SetEulerAngles(Vector3 world) {
    const Transform* p = parent();
    SetLocalEulerAngles(p != nullptr ? world - p->eulerAngles() : world);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent(); p != nullptr; p = p->parent()) s = Vector3::Scale(s, p->localScale_);
    return s;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->Parent();
    return p != nullptr ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    // IsChildOf also answers true for the transform itself, so this refuses self-parenting too.
    if (newParent != nullptr && newParent->IsChildOf(this)) return;  // would make a cycle
    // The world values must be read before Reparent, since afterwards the same calls would climb
    // the new chain.
    const Vector3 worldPos = position();
    const Vector3 worldEuler = eulerAngles();
    const Vector3 worldScale = lossyScale();
    Engine::Current().Reparent(gameObject(), newParent != nullptr ? newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        const Transform* p = parent();
        const Vector3 ps = p != nullptr ? p->lossyScale() : Vector3::One();
        // An axis on which the new parents have scale 0 cannot be divided out, so the world value
        // is kept as it is. World scale 6 under a parent of scale 2 becomes local 3; under scale 0
        // it stays 6.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        SetEulerAngles(worldEuler);
        SetPosition(worldPos);
    }
    Changed();
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->Children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->Children();
    if (index < 0 || static_cast<size_t>(index) >= children.size()) return nullptr;
    return children[static_cast<size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    const GameObject* self = gameObject();
    const GameObject* p = self->Parent();
    if (p == nullptr) return Engine::Current().Scenes().RootIndex(self);
    const auto& siblings = p->Children();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == self) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    Engine::Current().SetSiblingIndex(gameObject(), index);
    OnSiblingIndexChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

// Takes one name per round and descends into the first child that bears it. "a/b" looks for a
// here, then for b below a. A name without a match ends the walk with nullptr, an empty path
// returns this transform, and a trailing '/' is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject()->Children()) {
            if (child->name() == head) {
                next = child->transform();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

}  // namespace zv
