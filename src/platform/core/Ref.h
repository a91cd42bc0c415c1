#pragma once
// Weak references between scene objects. A Ref reads as null once its object has been
// destroyed (at the end of the frame Destroy was called in), so components can keep
// references to each other without owning them.

#include <memory>
#include <type_traits>

namespace sup {

// Base of everything that can be destroyed while others still point at it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<void> LifeToken() const { return life_; }
    // Destroy was called; the object still exists until the end of the frame.
    bool IsDestroyed() const { return destroyRequested_; }

protected:
    void MarkDestroyRequested() { destroyRequested_ = true; }

private:
    friend class World;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool destroyRequested_ = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = object->LifeToken();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()) {
        if (ptr_) life_ = ptr_->LifeToken();
    }

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace sup
