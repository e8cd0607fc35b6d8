#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game::widgets {

// A member of a class with its name as written in the code: ZV_NAMED(AllScript, OpenShop) is
// {"OpenShop", &AllScript::OpenShop}. Operations are named members of function type.
template <typename Class, typename Member>
struct Named {
    const char* name;
    Member Class::*member;
};
// Spelt out for compilers without deduction for aggregates (clang before 17: the fuzz and the
// browser builds).
template <typename Class, typename Member>
Named(const char*, Member Class::*) -> Named<Class, Member>;

#define ZV_NAMED(Class, member) (::game::widgets::Named{#member, &Class::member})

// The name of a button bound to an operation with arguments: "BuyBG(16)", "Pick(2, 5)".
template <typename... Args>
std::string CallName(std::string_view operation, const Args&... args) {
    std::string name = fmt::format("{}(", operation);
    const char* separator = "";
    ((name += fmt::format("{}{}", separator, args), separator = ", "), ...);
    return name + ")";
}
template <typename Class, typename Member, typename... Args>
std::string CallName(const Named<Class, Member>& operation, const Args&... args) {
    return CallName(std::string_view(operation.name), args...);
}

// The name of a scene object a widget creates, and the field the object fills, if any:
// ZV_FIELD(hub, menuNickname) names the object "menuNickname" and stores it (or its component of
// the field's type) in hub.menuNickname, so the object's name and its field cannot drift apart.
// A widget fills the field as soon as it has made the object; use the name at once.
class Name {
public:
    Name(const char* text) : text_(text) {}             // NOLINT: a plain name reads as a string
    Name(std::string text) : text_(std::move(text)) {}  // NOLINT
    template <typename Class, typename Member>
    Name(const Named<Class, Member>& named) : text_(named.name) {}  // NOLINT: a button after its operation
    template <typename T>
    Name(const char* text, zv::Ref<T>& field) : Name(std::string(text), field) {}
    // An element of an array field: Name(fmt::format("viewedAds[{}]", k), hub.viewedAds[k]).
    template <typename T>
    Name(std::string text, zv::Ref<T>& field) : text_(std::move(text)) {
        fill_ = [&field, name = text_](zv::GameObject& made) {
            if constexpr (std::is_same_v<T, zv::GameObject>) {
                field = &made;
            } else {
                field = made.GetComponent<T>();
                if (!field)
                    zv::Log::Error("[widgets::Name] {} has no {} for its field", name, zv::TypeName<T>());
            }
        };
    }

    const std::string& text() const { return text_; }
    // Stores the made object in the field (nothing for a plain name).
    void Fill(zv::GameObject& made) const {
        if (fill_) fill_(made);
    }

private:
    std::string text_;
    std::function<void(zv::GameObject&)> fill_;
};

#define ZV_FIELD(owner, field) (::game::widgets::Name(#field, (owner).field))

}  // namespace game::widgets
