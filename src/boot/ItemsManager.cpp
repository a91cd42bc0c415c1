#include "boot/ItemsManager.h"

#include "boot/Singleton.h"

namespace sup {

void ItemsManager::Awake() {
    ClaimInstance(Instance, *this);
}

}  // namespace sup
