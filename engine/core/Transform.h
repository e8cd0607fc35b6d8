#pragma once

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

#include <string_view>

namespace zv {

// Position (world units; z orders sprites), rotation as Euler angles in degrees, and scale of an
// object relative to its parent; the parent/child structure is read and changed through it.
class Transform : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Changed();
    }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) {
        localEuler_ = e;
        Changed();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Changed();
    }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    // World rotation; exact for rotations about z, which is all a 2D game uses.
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 e);
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }

    void Translate(Vector3 delta) { SetLocalPosition(localPosition_ + delta); }
    void Rotate(Vector3 eulerDelta) { SetLocalEulerAngles(localEuler_ + eulerDelta); }

    Transform* parent() const;
    // Moves the object under `parent` (nullptr: to the root of its scene). With worldPositionStays
    // the world position, z rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    // Bumped on every change of this transform, so observers (physics, layout) can notice.
    unsigned long long version() const { return version_; }

protected:
    virtual void OnChanged() {}
    // Its place among its siblings changed.
    virtual void OnSiblingIndexChanged() {}

private:
    void Changed() {
        ++version_;
        OnChanged();
    }

    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::One();
    unsigned long long version_ = 0;
};

}  // namespace zv
