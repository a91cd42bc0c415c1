#include "checkout/GroundCheck.h"

#include "common/StaticVariables.h"
#include "checkout/GameManager.h"
#include "platform/core/GameObject.h"
#include "common/Shelf.h"

namespace sup {

void GroundCheck::LateUpdate() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->myBooleans.isGameStarted) return;
    const Ray down{transform().position() + Vec3{0, kRayLift, 0}, -Vec3::Up()};
    const auto hit = physics::Raycast(world(), down, distanceThreshold * 2);
    // In the air the last shelf number stays: a jump on a shelf zone is still at that shelf.
    if (!hit) {
        isShelfGround = false;
        return;
    }
    isShelfGround = hit->object->CompareTag(StaticVariables::ShelfGround);
    const store::Shelf* shelf = isShelfGround ? hit->object->GetComponent<store::Shelf>() : nullptr;
    gm->SetPlayerIsAtShelfNumber(shelf ? shelf->shelfId : kNoShelf);
}

}  // namespace sup
