/*
 * Claims the static Instance for this component when it awakes.
 */
#include "boot/ItemsManager.h"

#include "common/Singleton.h"

namespace sup {

void ItemsManager::Awake() {
    ClaimInstance(Instance, *this);
}

}  // namespace sup
