/*
 * Keeps the object tree, the components of each object and the active state that passes down from
 * parents. An object is active in the hierarchy only when it and all its ancestors are active; the
 * result is stored and must be refreshed after a change of the own flag or the parent. The world
 * is told when a component is attached and when the stored state of the object changed.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/World.h"

namespace sup {

GameObject::GameObject(World& world, std::string name, std::uint64_t id)
    : world_(world), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    // The reference is taken before the pointer is moved into the list, as component is empty
    // afterwards.
    Component& c = *component;
    if (c.handlesTriggers_) ++triggerHandlers_;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    world_.OnComponentAttached(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool was = activeInHierarchy_;
    RefreshActiveInHierarchy();
    // Under an inactive parent the own flag changes but the stored state does not, so no notice is
    // sent.
    if (was != activeInHierarchy_) world_.OnActiveChanged(*this, activeInHierarchy_);
}

void GameObject::RefreshActiveInHierarchy() {
    // Set before the children are visited, because each child reads its parent's stored value.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (GameObject* child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle

    // The world pose has to be read while the old parent is still linked, since it depends on that
    // parent.
    const Vec3 pos = transform_.position();
    const Quat rot = transform_.rotation();
    const Vec3 scale = transform_.worldScale();
    const std::uint64_t version = transform_.version();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    transform_.Reparented(version);

    if (worldPositionStays) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
        const Vec3 ps = parent_ ? parent_->transform_.worldScale() : Vec3::One();
        // Local scale is world scale over the parent's: 3 under a parent of 2 gives 1.5. An axis
        // where the parent is nearly 0 keeps the world value instead of dividing.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        transform_.SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    const bool was = activeInHierarchy_;
    RefreshActiveInHierarchy();
    if (was != activeInHierarchy_) world_.OnActiveChanged(*this, activeInHierarchy_);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    // Starts at the parent, so an object is not a child of itself; ancestors at any depth count.
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

GameObject* GameObject::FindChild(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // For "a/b" the first "a" found at any depth is taken, and "b" is then searched beneath
        // it. If that fails, no other "a" is tried.
        GameObject* first = FindChild(nameOrPath.substr(0, slash));
        return first ? first->FindChild(nameOrPath.substr(slash + 1)) : nullptr;
    }
    // Direct children are compared before going deeper, so a near match wins over one further down
    // an earlier branch.
    for (GameObject* child : children_)
        if (child->name_ == nameOrPath && !child->IsDestroyed()) return child;
    for (GameObject* child : children_)
        if (GameObject* deeper = child->FindChild(nameOrPath)) return deeper;
    return nullptr;
}

}  // namespace sup
