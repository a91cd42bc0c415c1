#pragma once
// The singleton rule of the game's managers: the first live copy claims its class's instance;
// a later copy destroys its own object. A reference to a destroyed manager reads as unset, so
// a reloaded scene claims the instances again.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace sup {

// Returns true when `self` now holds the instance; false when another copy already did (and
// `self`'s object is on its way out).
template <class T>
bool ClaimInstance(Ref<T>& instance, T& self) {
    if (instance && instance.get() != &self) {
        self.world().Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    return true;
}

// Lazy lookup for classes that do not claim themselves: on first use, finds an object of type
// T in the loaded scene and caches it (null when none).
template <class T>
class Singleton {
public:
    static T* Instance(World& world) {
        if (!cached_) cached_ = world.FindComponent<T>();
        return cached_.get();
    }

private:
    static inline Ref<T> cached_;
};

}  // namespace sup
