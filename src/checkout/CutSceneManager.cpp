#include "checkout/CutSceneManager.h"

#include "common/Singleton.h"

namespace sup {

void CutSceneManager::Awake() {
    if (ClaimInstance(Instance, *this)) PurchaseCutScenes::current = *this;
}

// Still to come with the cutscene work: the camera hold, the drop-in sequence and its end step.
void CutSceneManager::PlayShelfCutScene(int shelf_number) {
    currentShelfIndex = shelf_number;
    shelfCutScenes_.push_back(shelf_number);
}

// Still to come with the cutscene work: the slide-ins, the sound and the purchase events.
void CutSceneManager::PlayCartCutScene(int cartListCount) {
    cartListCountlocal = cartListCount;
    cartCutScenes_.push_back(buyCartsListLocal);
}

void CutSceneManager::PlayCartsBoughtCutScene(const std::vector<int>& buyCartsList,
                                              int cartListCount) {
    buyCartsListLocal = buyCartsList;
    PlayCartCutScene(cartListCount);
}

}  // namespace sup
