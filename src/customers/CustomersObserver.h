#pragma once
// The requests customer generation takes, told to a watcher outside the game (a test's
// recorder). Generation works the same with no watcher.

namespace sup {

enum class CustomersCall {
    NextLevel,  // SendCustomerOfNextLevel
    ClearAll,   // ClearAllCustomers
};

class CustomersObserver {
  public:
    virtual ~CustomersObserver() = default;
    virtual void OnCustomersCall(CustomersCall call) = 0;
};

}  // namespace sup
