#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace zv {

// A multicast list of handlers, the engine's form of a notification.
// Handlers run in subscription order. A raise works on a snapshot taken when it begins, so handlers
// added during a raise wait for the next one; a handler removed during a raise (itself or another)
// is not called after its removal.
template <typename... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;
    using Id = unsigned long long;

    // Adds a free handler; the id removes it again.
    Id Add(Handler handler) { return Insert(std::move(handler), nullptr, {}); }

    // Adds a member function of an object; Remove(object, method) takes it off again, like
    // unsubscribing a method from an event.
    template <typename T>
    Id Add(T* object, void (T::*method)(Args...)) {
        return Insert([object, method](Args... args) { (object->*method)(args...); }, object,
                      MethodKey(method));
    }

    bool Remove(Id id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) return Erase(it);
        }
        return false;
    }

    // Removes the most recent subscription of this object's method (a later one shadows earlier ones).
    template <typename T>
    bool Remove(T* object, void (T::*method)(Args...)) {
        const std::vector<unsigned char> key = MethodKey(method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->object == object && (*it)->method == key) return Erase(std::next(it).base());
        }
        return false;
    }

    // Removes every subscription of the object (used when an owner goes away).
    void RemoveAll(const void* object) {
        std::erase_if(entries_, [object](const std::shared_ptr<Entry>& e) {
            if (e->object != object) return false;
            e->alive = false;
            return true;
        });
    }

    void Clear() {
        for (auto& e : entries_) e->alive = false;
        entries_.clear();
    }

    void Raise(Args... args) const {
        if (entries_.empty()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->alive) e->handler(args...);
        }
    }

    void operator()(Args... args) const { Raise(args...); }

    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

private:
    struct Entry {
        Id id;
        Handler handler;
        const void* object;
        std::vector<unsigned char> method;  // bytes of the member pointer, to compare subscriptions
        bool alive = true;
    };

    template <typename M>
    static std::vector<unsigned char> MethodKey(M method) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&method);
        return {bytes, bytes + sizeof(M)};
    }

    Id Insert(Handler handler, const void* object, std::vector<unsigned char> method) {
        const Id id = ++lastId_;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), object, std::move(method)}));
        return id;
    }

    template <typename It>
    bool Erase(It it) {
        (*it)->alive = false;
        entries_.erase(it);
        return true;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    Id lastId_ = 0;
};

}  // namespace zv
