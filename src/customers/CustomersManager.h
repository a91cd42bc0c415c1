#pragma once
// Customer generation of the gameplay scene: sends each level's customers. Here it claims its
// instance and takes the level requests of the screens; generation itself comes with the
// customer work still to come.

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
