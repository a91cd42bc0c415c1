#include "checkout/CutSceneManager.h"

#include "common/Singleton.h"
#include "screens/UIManager.h"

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

// Keeps the order, records the start and shows the selling prices.
void CutSceneManager::PlayItemsPlacingCutScene(const std::vector<CartItems>& order) {
    cartItems = order;
    isCutScenePlaying = true;
    stockingCutScenes_.push_back(order);
    if (UIManager::instance) UIManager::instance->ClearTheCartList();
}

void CutSceneManager::DeleteItems() {}

}  // namespace sup
