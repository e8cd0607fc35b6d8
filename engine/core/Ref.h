#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace zv {

// A weak reference to a game object or component. It reads as empty once the target has been
// destroyed (at the end of the frame of its Destroy), so holders never dangle.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}           // NOLINT: reads like assigning null
    Ref(T* target) : ptr_(target) {  // NOLINT: implicit, references are assigned like pointers
        if (target != nullptr) token_ = static_cast<const Object*>(target)->Token();
    }
    template <typename U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT: upcast

    T* Get() const { return (token_ && token_->object != nullptr) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT: use where a pointer is expected

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<ObjectToken> token_;
};

}  // namespace zv
