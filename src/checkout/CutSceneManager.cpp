#include "checkout/CutSceneManager.h"

#include "boot/Singleton.h"

namespace sup {

void CutSceneManager::Awake() {
    ClaimInstance(Instance, *this);
}

// The cutscene issue adds the camera hold, the drop-in sequence and its end step.
void CutSceneManager::PlayShelfCutScene(int shelf_number) {
    currentShelfIndex = shelf_number;
    shelfCutScenes_.push_back(shelf_number);
}

// The cutscene issue adds the slide-ins, the sound and the purchase events.
void CutSceneManager::PlayCartCutScene(int cartListCount) {
    cartListCountlocal = cartListCount;
    cartCutScenes_.push_back(buyCartsListLocal);
}

}  // namespace sup
