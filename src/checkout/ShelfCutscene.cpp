/*
 * Each enable first puts the shelf at its local start position, then starts a half-second tween of
 * its object towards the end position.
 */
#include "checkout/ShelfCutscene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/ObjectTweens.h"

namespace sup {

void ShelfCutscene::OnEnable() {
    transform().SetLocalPosition(shelfPositions.shelfStartPosition);
    tween::LocalMove(gameObject(), shelfPositions.shelfEndPosition, kDropSeconds);
}

}  // namespace sup
