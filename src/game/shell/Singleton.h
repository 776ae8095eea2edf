#pragma once

#include <typeindex>

#include "engine/core/Engine.h"
#include "game/shell/Services.h"

namespace brimvale::game {

// The base of components of which the game has one at a time. A second one, created while the
// first is alive, destroys its own object at once and takes none of its own creation steps.
// Subclasses put their creation steps in OnSingletonAwake and their clean-up in
// OnSingletonDestroy; Awake and OnDestroy belong to the base.
template <class T>
class Singleton : public engine::Component {
public:
    // The registered component; if none is, the first active T among the loaded objects,
    // which is then registered (possibly as none). May be null: the caller copes.
    static T* Instance()
    {
        auto& slot = Services().Singletons[std::type_index(typeid(T))];
        if (auto* registered = dynamic_cast<T*>(slot.Get())) {
            return registered;
        }
        engine::Handle<T> found = Services().Engine().template FindFirstActive<T>();
        slot = found;
        return found.Get();
    }

protected:
    virtual void OnSingletonAwake() {}
    virtual void OnSingletonDestroy() {}

    void Awake() final
    {
        auto& slot = Services().Singletons[std::type_index(typeid(T))];
        if (slot.IsAlive() && slot.Get() != this) {
            GetEngine().DestroyNow(GetObject());
            return;
        }
        slot = engine::HandleTo<engine::Component>(this);
        created_ = true;
        OnSingletonAwake();
    }

    void OnDestroy() final
    {
        auto& slot = Services().Singletons[std::type_index(typeid(T))];
        if (slot.Unchecked() == this) {
            slot.Reset();
        }
        if (created_) {
            OnSingletonDestroy();
        }
    }

private:
    bool created_ = false;
};

} // namespace brimvale::game
