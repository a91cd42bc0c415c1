#pragma once
// The product catalogue of the gameplay scene, indexed by shelf id then item id, and the
// counter's reference points. Only itemsOfTopQueueCustomer changes at run time.

#include <string>
#include <vector>

#include "boot/ItemsSize.h"
#include "boot/ShelfItemTemplates.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sup {

class ItemsManager : public Component {
  public:
    static inline Ref<ItemsManager> Instance;

    std::vector<ShelfItemTemplates> items;
    std::vector<ItemsSize> itemsSize;
    std::vector<Ref<GameObject>>
        itemsOfTopQueueCustomer;  // products of the customer at the counter
    Ref<GameObject> itemsOfTopQueueCustomerParent;
    Ref<GameObject> itemsDropPosition;
    Ref<GameObject> centerPositionOfScanMachine;
    Ref<GameObject> arrow3D;
    std::vector<ShelfItemTemplates> itemsTest;  // nothing depends on it
    std::string newSprite;                      // nothing depends on it

    void Awake() override;
};

}  // namespace sup
