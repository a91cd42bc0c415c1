#include "customers/CustomersManager.h"

#include "boot/Singleton.h"

namespace sup {

void CustomersManager::Awake() {
    ClaimInstance(Instance, *this);
}

}  // namespace sup
