/*
 * Starts tweens on UI components: anchored position, opacity, fill and colour. Each starter wraps
 * one property in a getter and a setter, hands them to the world's TweenManager, and passes the
 * handle through Linked.
 */
#include "platform/tween/UiTweens.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace sup::tween {

namespace {
// The link is the component's own life token, since the lambdas point at the component, while the
// id is that of its game object.
TweenHandle Linked(Component& c, TweenHandle h) {
    h.SetLink(c.LifeToken()).SetId(c.gameObject().id());
    return h;
}
TweenManager& Tweens(Component& c) { return c.world().tweens(); }
}  // namespace

TweenHandle AnchoredMove(RectTransform& r, Vec2 end, float duration) {
    RectTransform* p = &r;
    return Linked(r, Tweens(r).To<Vec2>([p] { return p->anchoredPosition(); },
                                        [p](Vec2 v) { p->SetAnchoredPosition(v); }, end, duration));
}

TweenHandle AnchoredMoveX(RectTransform& r, float endX, float duration) {
    RectTransform* p = &r;
    // The setter reads y at each write instead of keeping the starting value, so AnchoredMoveX and
    // AnchoredMoveY can run together on one RectTransform without undoing each other's axis.
    return Linked(r, Tweens(r).To<float>([p] { return p->anchoredPosition().x; },
                                         [p](float x) { p->SetAnchoredPosition({x, p->anchoredPosition().y}); },
                                         endX, duration));
}

TweenHandle AnchoredMoveY(RectTransform& r, float endY, float duration) {
    RectTransform* p = &r;
    return Linked(r, Tweens(r).To<float>([p] { return p->anchoredPosition().y; },
                                         [p](float y) { p->SetAnchoredPosition({p->anchoredPosition().x, y}); },
                                         endY, duration));
}

TweenHandle Fade(CanvasGroup& g, float endAlpha, float duration) {
    CanvasGroup* p = &g;
    return Linked(g, Tweens(g).To<float>([p] { return p->alpha(); }, [p](float a) { p->SetAlpha(a); }, endAlpha,
                                         duration));
}

TweenHandle Fade(Graphic& g, float endAlpha, float duration) {
    Graphic* p = &g;
    // Touches only the alpha, so colour changes made meanwhile to red, green and blue stay.
    return Linked(g, Tweens(g).To<float>([p] { return p->color.a; }, [p](float a) { p->color.a = a; }, endAlpha,
                                         duration));
}

TweenHandle Fill(Image& image, float endAmount, float duration) {
    Image* p = &image;
    return Linked(image, Tweens(image).To<float>([p] { return p->fillAmount(); },
                                                 [p](float f) { p->SetFillAmount(f); }, endAmount, duration));
}

TweenHandle ColorTo(Graphic& g, Color end, float duration) {
    Graphic* p = &g;
    // Writes all four channels, alpha included. If a Fade runs on the same Graphic at the same
    // time, both set the alpha and the later write in a frame wins.
    return Linked(g, Tweens(g).To<Color>([p] { return p->color; }, [p](Color c) { p->color = c; }, end, duration));
}

}  // namespace sup::tween
