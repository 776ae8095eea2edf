#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Faults.h"

namespace brimvale::game {

// One named event of the hub: an ordered list of listeners, each a callable bound to an object
// and a method. Subscribing appends; unsubscribing removes the last entry bound to the same
// object and method; raising calls every listener in subscription order before returning.
// A single-slot event holds one listener, which the next subscriber replaces.
//
// A subscription bound to a component (or given a life token) ends with it: a destroyed
// listener is never called and leaves the event by itself, so components need no unsubscribe
// when they go. Unsubscribe is for listeners that stop listening while they live.
//
// Raising walks the listeners as they were when the raise began, skipping any that were
// unsubscribed on the way and any whose component has been destroyed, so a listener may
// subscribe, unsubscribe or destroy things while it runs. A component's listener that throws is a
// fault of that component (see engine/core/Faults.h): it leaves the event and is switched off,
// and the other listeners still hear the event.
template <class... Args>
class Event {
public:
    using Observer = std::function<void(std::string_view name)>;

    explicit Event(std::string name, bool singleSlot = false) : name_(std::move(name)), singleSlot_(singleSlot) {}

    const std::string& Name() const { return name_; }
    bool IsSingleSlot() const { return singleSlot_; }
    // Listeners still subscribed, those whose owner was destroyed not counted.
    std::size_t ListenerCount() const
    {
        return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(), IsLive));
    }
    void SetObserver(Observer observer) { observer_ = std::move(observer); }

    template <class T>
    void Subscribe(T* owner, void (T::*method)(Args...))
    {
        Add(owner, MethodKey::Of(method), [owner, method](Args... args) { (owner->*method)(args...); }, LifeOf(owner),
            ComponentOf(owner));
    }

    template <class T>
    void Unsubscribe(T* owner, void (T::*method)(Args...))
    {
        Remove(owner, MethodKey::Of(method));
    }

    // A listener that is not a member function: `tag` stands in for the method, so the same
    // owner may hold several of them.
    void Subscribe(const void* owner, std::string_view tag, std::function<void(Args...)> callback,
                   std::shared_ptr<const engine::LifeToken> life = {})
    {
        Add(owner, MethodKey::Of(tag), std::move(callback), std::move(life), nullptr);
    }

    void Unsubscribe(const void* owner, std::string_view tag) { Remove(owner, MethodKey::Of(tag)); }

    void Raise(Args... args)
    {
        if (observer_) {
            observer_(name_);
        }
        std::erase_if(listeners_, [](const Listener& l) { return !IsLive(l); });
        std::vector<std::uint64_t> order;
        order.reserve(listeners_.size());
        for (const auto& l : listeners_) {
            order.push_back(l.id);
        }
        for (std::uint64_t id : order) {
            auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.id == id; });
            if (it == listeners_.end()) {
                continue;
            }
            if (!IsLive(*it)) {
                continue;
            }
            auto callback = it->callback; // the listener may remove itself while it runs
            if (it->component == nullptr) {
                callback(args...);
                continue;
            }
            engine::Component* component = it->component;
            try {
                callback(args...);
            } catch (...) {
                engine::ContainFault(*component, "the " + name_ + " listener");
                std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
            }
        }
    }

    void Clear() { listeners_.clear(); }

private:
    // The identity of a bound method: its type and its bytes.
    struct MethodKey {
        std::type_index type = typeid(void);
        std::string bytes;

        template <class M>
        static MethodKey Of(M method)
        {
            MethodKey key{typeid(M), std::string(sizeof(M), '\0')};
            std::memcpy(key.bytes.data(), &method, sizeof(M));
            return key;
        }
        static MethodKey Of(std::string_view tag) { return MethodKey{typeid(std::string_view), std::string(tag)}; }
        bool operator==(const MethodKey&) const = default;
    };

    struct Listener {
        std::uint64_t id;
        const void* owner;
        MethodKey method;
        std::function<void(Args...)> callback;
        std::weak_ptr<const engine::LifeToken> life;
        bool hasLife;
        engine::Component* component; // the owner, when it is one; null otherwise
    };

    static bool IsLive(const Listener& l)
    {
        if (!l.hasLife) {
            return true;
        }
        const auto life = l.life.lock();
        return life != nullptr && life->alive;
    }

    template <class T>
    static engine::Component* ComponentOf(T* owner)
    {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            return owner;
        } else {
            return nullptr;
        }
    }

    template <class T>
    static std::shared_ptr<const engine::LifeToken> LifeOf(T* owner)
    {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            return owner->Life();
        } else {
            return {};
        }
    }

    void Add(const void* owner, MethodKey method, std::function<void(Args...)> callback,
             std::shared_ptr<const engine::LifeToken> life, engine::Component* component)
    {
        if (singleSlot_) {
            listeners_.clear();
        } else {
            std::erase_if(listeners_, [](const Listener& l) { return !IsLive(l); });
        }
        const bool hasLife = life != nullptr;
        listeners_.push_back(
            Listener{nextId_++, owner, std::move(method), std::move(callback), life, hasLife, component});
    }

    void Remove(const void* owner, const MethodKey& method)
    {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (it->owner == owner && it->method == method) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }

    std::string name_;
    bool singleSlot_;
    std::vector<Listener> listeners_;
    std::uint64_t nextId_ = 1;
    Observer observer_;
};

} // namespace brimvale::game
