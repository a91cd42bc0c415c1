#pragma once
// What the gameplay scene's managers need from the rest of the scene: the store's models and
// points, the player and the cameras, the sound clips and the HUD labels. The gameplay builder
// fills it from the store and the screens; anything left empty stays unassigned.

#include <string>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/VirtualCamera.h"
#include "platform/scene/AudioSource.h"
#include "platform/ui/Text.h"
#include "save/CartsModel.h"
#include "save/ShelvesAndProductRenders.h"
#include "screens/UIManager.h"

namespace sup {

struct ManagerSceneRefs {
    // Store models: per shelf id, per cart type.
    std::vector<ShelvesAndProductRenders> shelvesAndProductRenders;
    std::vector<int> shelfPoints;  // empty: every shelf starts at standing point 0
    std::vector<CartsModel> cartsModel;

    // The shopping bag's path and slots.
    std::vector<Ref<GameObject>> shoppigBagWaypoints;
    std::vector<std::string> shoppingBags;
    Ref<GameObject> shoppingBagSpawnPosition;
    Ref<GameObject> shoppingBagTargetPosition;
    std::vector<Ref<GameObject>> itemsInsideShoppingBagPositions;
    Ref<GameObject> shoppingCartCenterPosition;

    // The catalogue's templates per shelf and item; empty: ProductTemplateName's names.
    std::vector<std::vector<std::string>> productTemplates;
    Ref<GameObject> itemsOfTopQueueCustomerParent;
    Ref<GameObject> itemsDropPosition;
    Ref<GameObject> centerPositionOfScanMachine;
    Ref<GameObject> arrow3D;

    // The player and the cameras.
    Ref<GameObject> player;
    Ref<GameObject> playerStartPosition;
    Ref<VirtualCamera> playerVirtualCamera;
    Ref<VirtualCamera> counterVirtualCamera;
    Ref<VirtualCamera> laptopScreenVirtualCamera;
    Ref<VirtualCamera> missingItemsVirtualCamera;
    Ref<VirtualCamera> cutSceneVirtualCamera;
    Ref<Camera> itemsMainCamera;

    // Sound: the effects' clip names in SelectSound order, and the listener.
    std::vector<std::string> audioClips;
    Ref<AudioListener> audioListener;

    // HUD labels and tutorial objects from the screens.
    std::vector<Ref<Text>> totalCartsOfEachType;
    std::vector<Ref<Text>> availableCartsOfEachType;
    std::vector<Ref<GameObject>> levelUpTextIcon;
    Tutorial tutorial;
};

}  // namespace sup
