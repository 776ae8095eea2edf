#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace brimvale::engine {

// Shared between a live thing (an object, a component) and every handle to it. The owner flips
// `alive` when it is destroyed; handles keep the token, never the thing, so they can tell.
struct LifeToken {
    bool alive = true;
};

using LifeTokenPtr = std::shared_ptr<LifeToken>;

// Thrown when code dereferences a handle whose target has been destroyed: a checked error with a
// message, never a dangling pointer.
class DeadHandleError : public std::logic_error {
public:
    explicit DeadHandleError(const std::string& what) : std::logic_error(what) {}
};

// A non-owning reference to an engine object or component. Ownership in the engine is strict
// (a parent owns its children, an object its components); everything else refers through a
// handle, which knows when its target is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target, std::shared_ptr<const LifeToken> token) : target_(target), token_(std::move(token)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : target_(other.Unchecked()), token_(other.Token()) {}

    bool IsAlive() const { return target_ != nullptr && token_ && token_->alive; }
    explicit operator bool() const { return IsAlive(); }

    // The target, or nullptr once it has been destroyed.
    T* Get() const { return IsAlive() ? target_ : nullptr; }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    T& Checked() const
    {
        if (!IsAlive()) {
            throw DeadHandleError(target_ == nullptr ? "use of an empty handle" : "use of a handle whose target was destroyed");
        }
        return *target_;
    }

    void Reset()
    {
        target_ = nullptr;
        token_.reset();
    }

    // Identity, not liveness: two handles to the same (possibly dead) target are equal.
    bool operator==(const Handle& other) const { return target_ == other.target_ && token_ == other.token_; }

    T* Unchecked() const { return target_; }
    const std::shared_ptr<const LifeToken>& Token() const { return token_; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const LifeToken> token_;
};

// A checked downcast between handles: empty when the target is not a U.
template <class U, class T>
Handle<U> HandleCast(const Handle<T>& handle)
{
    U* cast = dynamic_cast<U*>(handle.Get());
    return cast == nullptr ? Handle<U>() : Handle<U>(cast, handle.Token());
}

} // namespace brimvale::engine
