/*
 * Starts tweens that drive a GameObject's Transform: position, scale, rotation or a path. Each
 * starter gives the world's TweenManager a getter and a setter around that Transform, with the end
 * value and the duration. The new handle then passes through Linked, which ties it to the object's
 * life token, and Kill finds the tweens again by that same token.
 */
#include "platform/tween/ObjectTweens.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"

namespace sup::tween {

namespace {
// The getters and setters below hold a bare Transform pointer, so a tween must not run on after
// its object is gone: the link ties it to the object's life. A new starter must return through
// here too, or Kill cannot find its tween by the token.
TweenHandle Linked(GameObject& o, TweenHandle h) {
    h.SetLink(o.LifeToken()).SetId(o.id());
    return h;
}
}  // namespace

TweenHandle Move(GameObject& o, Vec3 end, float duration) {
    // Captured by value in both lambdas, which run after this call has returned and its locals are
    // gone.
    Transform* t = &o.transform();
    return Linked(o, o.world().tweens().To<Vec3>([t] { return t->position(); },
                                                 [t](Vec3 v) { t->SetPosition(v); }, end, duration));
}

TweenHandle LocalMove(GameObject& o, Vec3 end, float duration) {
    Transform* t = &o.transform();
    return Linked(o, o.world().tweens().To<Vec3>([t] { return t->localPosition(); },
                                                 [t](Vec3 v) { t->SetLocalPosition(v); }, end, duration));
}

TweenHandle LocalMoveX(GameObject& o, float x, float duration) {
    Transform* t = &o.transform();
    return Linked(o, o.world().tweens().To<float>(
                         [t] { return t->localPosition().x; },
                         [t](float v) {
                             // Reads the whole position afresh at each write, so y and z keep what
                             // other code gave them: at (1, 2, 3) a value of 5 writes (5, 2, 3).
                             Vec3 p = t->localPosition();
                             p.x = v;
                             t->SetLocalPosition(p);
                         },
                         x, duration));
}

TweenHandle Scale(GameObject& o, Vec3 end, float duration) {
    Transform* t = &o.transform();
    return Linked(o, o.world().tweens().To<Vec3>([t] { return t->localScale(); },
                                                 [t](Vec3 v) { t->SetLocalScale(v); }, end, duration));
}

TweenHandle Rotate(GameObject& o, Quat end, float duration) {
    Transform* t = &o.transform();
    return Linked(o, o.world().tweens().To<Quat>([t] { return t->rotation(); },
                                                 [t](Quat v) { t->SetRotation(v); }, end, duration));
}

TweenHandle LocalRotate(GameObject& o, Quat end, float duration) {
    Transform* t = &o.transform();
    return Linked(o, o.world().tweens().To<Quat>([t] { return t->localRotation(); },
                                                 [t](Quat v) { t->SetLocalRotation(v); }, end, duration));
}

TweenHandle Path(GameObject& o, std::vector<Vec3> waypoints, float duration, PathOptions options) {
    Transform* t = &o.transform();
    return Linked(o, o.world().tweens().Path([t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); },
                                             std::move(waypoints), duration, std::move(options)));
}

TweenHandle LocalPath(GameObject& o, std::vector<Vec3> waypoints, float duration, PathOptions options) {
    Transform* t = &o.transform();
    return Linked(o, o.world().tweens().Path([t] { return t->localPosition(); },
                                             [t](Vec3 v) { t->SetLocalPosition(v); }, std::move(waypoints),
                                             duration, std::move(options)));
}

int Kill(GameObject& o, bool complete) { return o.world().tweens().KillByLink(o.LifeToken(), complete); }

}  // namespace sup::tween
