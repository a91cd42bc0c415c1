#pragma once
// Customer generation of the gameplay scene: claims its instance and takes the screens' requests
// to send a level's customers, to clear them and to stop sending.

#include "customers/CustomersObserver.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sup {

class CustomersManager : public Component {
  public:
    static inline Ref<CustomersManager> Instance;

    bool isCustomerGeneratedForTutorial = false;  // tutorial gate: no customer is created
    bool stopCustomerGeneration = false;
    bool isCalledFromMainMenu = false;

    // After a level-up: takes the HUD's level-up flag as the origin and clears it.
    void SendCustomerOfNextLevel();
    void SendCustomerOfNextLevel(bool calledFromMainMenu);
    void ClearAllCustomers();
    void StopCustomerGeneration();

    // A watcher of the requests above, or none (as in play); not owned.
    CustomersObserver* observer = nullptr;

    void Awake() override;
};

}  // namespace sup
