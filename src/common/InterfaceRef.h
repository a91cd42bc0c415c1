#pragma once
// A weak reference to a component through one of its interfaces, for a lower floor that holds a
// component of a floor above it: reads as null once the component is destroyed, as a Ref does.

#include <memory>

namespace sup {

template <class I>
class InterfaceRef {
  public:
    InterfaceRef() = default;
    template <class C>
    InterfaceRef(C& component) : interface_(&component), life_(component.LifeToken()) {}
    template <class C>
    InterfaceRef(C* component) {
        if (component) *this = InterfaceRef(*component);
    }

    I* get() const { return life_.expired() ? nullptr : interface_; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    I* interface_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace sup
