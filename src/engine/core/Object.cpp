/*
 * Maintains the object tree: activity is worked out through parent links, while ownership lies in
 * the parent's child list, or in the engine's roots for an object without a parent. SetActive,
 * SetParent and Attach tell the engine that the tree changed, then let ActivationWalk bring
 * components in line with the new state.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/ActivationWalk.h"
#include "engine/core/Engine.h"

namespace brimvale::engine {

Object::Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Object::~Object() = default;

bool Object::ActiveInHierarchy() const
{
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return IsAlive();
}

void Object::SetActive(bool active)
{
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    engine_->TreeChanged();
    // A dead or dying object still records the flag, but runs no moments for it.
    if (!IsAlive() || destroying_) {
        return;
    }
    // Only a change that the hierarchy can see runs moments: a child of an inactive parent
    // stays silent whatever its own flag says.
    const bool parentActive = parent_ == nullptr || parent_->ActiveInHierarchy();
    if (parentActive) {
        ActivationWalk::Refresh(*this);
    }
}

void Object::SetLayer(int layer)
{
    if (layer < 0 || layer >= LayerCount) {
        throw std::out_of_range("object \"" + name_ + "\": layer must be 0 to " + std::to_string(LayerCount - 1) +
                                ", got " + std::to_string(layer));
    }
    layer_ = layer;
}

Object& Object::Root()
{
    Object* o = this;
    while (o->parent_ != nullptr) {
        o = o->parent_;
    }
    return *o;
}

Handle<Object> Object::CreateChild(std::string name)
{
    return engine_->CreateObject(std::move(name), this);
}

void Object::SetParent(Object* parent)
{
    if (parent == parent_ || parent == this) {
        return;
    }
    // Climbs from the new parent to its root. A cycle would leave loops such as Root and
    // ActiveInHierarchy without an end.
    for (Object* p = parent; p != nullptr; p = p->parent_) {
        if (p == this) {
            return; // would make a cycle
        }
    }
    // Read before relinking, because Position goes through the current parent. Only the position
    // is kept: local rotation and scale stay as they are, so their world values can change under
    // the new parent.
    const Vec2 world = transform_.Position();
    auto& from = parent_ == nullptr ? engine_->roots_ : parent_->children_;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& o) { return o.get() == this; });
    if (it == from.end()) {
        return;
    }
    // Ownership is taken out of the list before the erase, which would otherwise destroy this
    // object in the middle of its own method.
    std::unique_ptr<Object> owned = std::move(*it);
    engine_->TreeChanged();
    from.erase(it);
    parent_ = parent;
    auto& to = parent == nullptr ? engine_->roots_ : parent->children_;
    to.push_back(std::move(owned));
    transform_.SetPosition(world);
    ActivationWalk::Refresh(*this);
}

// For "Panel/Title", finds the first live child named "Panel" and asks it for "Title". There is no
// backtracking: a second "Panel" is not tried if the first lacks the title.
Object* Object::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->IsAlive() && child->name_ == head) {
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component)
{
    Component& c = *component;
    // The link to the object and the place in the list are set before Apply, so moments run there
    // find the component already attached.
    c.object_ = this;
    engine_->TreeChanged();
    components_.push_back(std::move(component));
    ActivationWalk::Apply(c, ActiveInHierarchy());
    return c;
}

} // namespace brimvale::engine
