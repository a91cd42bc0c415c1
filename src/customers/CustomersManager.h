#pragma once
// Customer generation of the gameplay scene: sends each level's customers. Here it only
// claims its instance; generation itself comes with the customer issue.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sup {

class CustomersManager : public Component {
  public:
    static inline Ref<CustomersManager> Instance;

    void Awake() override;
};

}  // namespace sup
