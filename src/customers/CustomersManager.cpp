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

// Still to come with the customer work: GetLevelInformation and the sending loop behind this request.
void CustomersManager::SendCustomerOfNextLevel(bool calledFromMainMenu) {
    isCalledFromMainMenu = calledFromMainMenu;
    if (observer) observer->OnCustomersCall(CustomersCall::NextLevel);
}

// Still to come with the customer work: the removal of every customer and the stop of the sending loop.
void CustomersManager::ClearAllCustomers() {
    if (observer) observer->OnCustomersCall(CustomersCall::ClearAll);
}

void CustomersManager::StopCustomerGeneration() {
    stopCustomerGeneration = true;
}

}  // namespace sup
