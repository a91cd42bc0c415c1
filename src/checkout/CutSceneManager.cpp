#include "checkout/CutSceneManager.h"

#include "common/Singleton.h"

namespace sup {

void CutSceneManager::Awake() {
    if (ClaimInstance(Instance, *this)) PurchaseCutScenes::current = *this;
}

// Notes the shelf as the current one and records the start.
void CutSceneManager::PlayShelfCutScene(int shelf_number) {
    currentShelfIndex = shelf_number;
    shelfCutScenes_.push_back(shelf_number);
}

// Notes the number of cart types and records the bought list.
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
