#include "customers/CustomersManager.h"

#include "common/Singleton.h"
#include "screens/UIManager.h"

namespace sup {

void CustomersManager::Awake() {
    ClaimInstance(Instance, *this);
}

void CustomersManager::SendCustomerOfNextLevel() {
    bool levelUp = false;
    if (UIManager* ui = UIManager::instance.get()) {
        levelUp = ui->isLevelUp;
        ui->isLevelUp = false;
    }
    SendCustomerOfNextLevel(levelUp);
}

// Keeps whether the start panel made the request.
void CustomersManager::SendCustomerOfNextLevel(bool calledFromMainMenu) {
    isCalledFromMainMenu = calledFromMainMenu;
    if (observer) observer->OnCustomersCall(CustomersCall::NextLevel);
}

void CustomersManager::ClearAllCustomers() {
    if (observer) observer->OnCustomersCall(CustomersCall::ClearAll);
}

void CustomersManager::StopCustomerGeneration() {
    stopCustomerGeneration = true;
}

}  // namespace sup
