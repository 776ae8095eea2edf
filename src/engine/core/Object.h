#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace brimvale::engine {

class Engine;

// A thing in a screen: a name, an active flag, a transform, the children it owns and the
// components it owns, both in order. Objects are made by the engine (Engine::CreateObject) or by
// a parent (CreateChild) and destroyed through the engine.
class Object {
public:
    Object(Engine& engine, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool IsAlive() const { return life_->alive; }
    Handle<Object> Self() { return Handle<Object>(this, life_); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Switching activity runs OnEnable/OnDisable (and a pending Awake) on every affected
    // component of this object and its children.
    void SetActive(bool active);

    // The collision layer (0 to LayerCount - 1) that every collider on this object takes.
    static constexpr int LayerCount = 32;
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Engine& GetEngine() const { return *engine_; }

    Object* Parent() const { return parent_; }
    Object& Root();
    std::size_t ChildCount() const { return children_.size(); }
    Object& Child(std::size_t index) const { return *children_.at(index); }
    Handle<Object> CreateChild(std::string name);
    // Moves this object under `parent` (nullptr: to the roots), keeping its world position.
    void SetParent(Object* parent);
    // The first child with this name, or a descendant by a path of names ("Panel/Title").
    Object* Find(std::string_view path) const;

    // Kept when a new screen is loaded. Applies to the whole tree of this object's root.
    void SetSurvivesSceneChange() { Root().survivesSceneChange_ = true; }
    bool SurvivesSceneChange() const { return survivesSceneChange_; }

    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args);

    template <class T>
    Handle<T> GetComponent() const;
    template <class T>
    std::vector<Handle<T>> GetComponents() const;
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_.at(index); }

private:
    friend class Engine;
    friend class ActivationWalk;

    Component& Attach(std::unique_ptr<Component> component);

    Engine* engine_;
    std::string name_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    Transform transform_{*this};
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool survivesSceneChange_ = false;
    bool destroying_ = false;
};

template <class T, class... Args>
Handle<T> Object::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    if (!IsAlive() || destroying_) {
        return {};
    }
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return HandleTo(raw); // dead if the component destroyed itself (or its object) in Awake
}

template <class T>
Handle<T> Object::GetComponent() const
{
    for (const auto& c : components_) {
        if (c->IsAlive()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return HandleTo(t);
            }
        }
    }
    return {};
}

template <class T>
std::vector<Handle<T>> Object::GetComponents() const
{
    std::vector<Handle<T>> found;
    for (const auto& c : components_) {
        if (c->IsAlive()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found.push_back(HandleTo(t));
            }
        }
    }
    return found;
}

template <class T>
Handle<T> Object::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !ActiveInHierarchy()) {
        return {};
    }
    if (auto own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : children_) {
        if (child->IsAlive()) {
            if (auto found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
    }
    return {};
}

// Shows or hides an object that may be missing (an optional part of a row or a template that
// left it out) or already destroyed: such a part is simply not there to show.
inline void ShowIfPresent(const Handle<Object>& object, bool shown)
{
    if (Object* o = object.Get()) {
        o->SetActive(shown);
    }
}

} // namespace brimvale::engine
