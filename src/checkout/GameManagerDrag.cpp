// GameManager: which product the player's finger holds at the counter, and the routes scanned
// products fly along to the basket.

#include "checkout/GameManager.h"

namespace sup {

// The wrap hands out 0 and stays, so 0 comes twice in a row each round.
int GameManager::GetCurrentCurveIndex() {
    if (currentCurveIndex < 0) {
        currentCurveIndex = 0;
        return 0;
    }
    if (currentCurveIndex < static_cast<int>(curvePositions.size())) return currentCurveIndex++;
    currentCurveIndex = 0;
    return 0;
}

}  // namespace sup
