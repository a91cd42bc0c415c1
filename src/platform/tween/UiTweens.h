#pragma once
// Tweens of UI elements: anchored position, canvas-group or graphic alpha, image fill and
// colour. Each is linked to its element's object and ends quietly with it.

#include "platform/core/Math.h"
#include "platform/tween/TweenHandle.h"

namespace sup {

class RectTransform;
class CanvasGroup;
class Graphic;
class Image;

namespace tween {
TweenHandle AnchoredMove(RectTransform& rect, Vec2 end, float duration);
TweenHandle AnchoredMoveX(RectTransform& rect, float endX, float duration);
TweenHandle AnchoredMoveY(RectTransform& rect, float endY, float duration);
TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration);
TweenHandle Fade(Graphic& graphic, float endAlpha, float duration);
TweenHandle Fill(Image& image, float endAmount, float duration);
TweenHandle ColorTo(Graphic& graphic, Color end, float duration);
}  // namespace tween

}  // namespace sup
