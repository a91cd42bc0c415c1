/*
 * Puts the cart back at its start position before the tween, so switching it on again replays the
 * whole slide.
 */
#include "checkout/CartCutscene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/ObjectTweens.h"

namespace sup {

void CartCutscene::OnEnable() {
    transform().SetLocalPosition(cartPosition.cartStartPosition);
    tween::LocalMove(gameObject(), cartPosition.cartEndPosition, kSlideSeconds);
}

}  // namespace sup
