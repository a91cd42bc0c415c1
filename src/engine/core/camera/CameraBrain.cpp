/*
 * Drives the camera on its own object from whichever virtual camera currently ranks highest. Each
 * LateUpdate picks the live one, and on a change either cuts to its pose or starts a timed blend
 * from where the camera stands now. Refresh skips blending and snaps at once.
 */
#include "platform/core/CameraBrain.h"

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace sup {

namespace {
// Starts and ends with zero slope: a quarter of the way through, t = 0.25 gives 0.15625.
float EaseInOut(float t) {
    t = maths::Clamp01(t);
    return t * t * (3 - 2 * t);
}
}  // namespace

void CameraBrain::Awake() { camera_ = GetComponent<Camera>(); }

VirtualCamera* CameraBrain::ChooseLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : world().FindComponents<VirtualCamera>()) {
        if (!v->isActiveAndEnabled()) continue;
        // On equal priority the larger stamp wins, which is the camera whose priority changed
        // last.
        if (!best || v->priority() > best->priority() ||
            (v->priority() == best->priority() && v->priorityStamp() > best->priorityStamp()))
            best = v;
    }
    return best;
}

void CameraBrain::Apply(const CameraPose& pose) {
    transform().SetPosition(pose.position);
    transform().SetRotation(pose.rotation);
    if (Camera* cam = camera_.get()) cam->fieldOfView = pose.fieldOfView;
    blendFrom_ = pose;
    hasPose_ = true;
}

void CameraBrain::Refresh() {
    live_ = ChooseLive();
    blendDuration_ = 0;
    if (VirtualCamera* v = live_.get()) Apply(v->Pose());
}

void CameraBrain::LateUpdate() {
    VirtualCamera* next = ChooseLive();
    if (next != live_.get()) {
        const bool cut = cutNext_ || !hasPose_ || (next && next->blendInSeconds == 0);
        cutNext_ = false;
        // Read from the transform itself, so a blend interrupted halfway carries on from there
        // without a jump.
        const CameraPose current{transform().position(), transform().rotation(),
                                 camera_ ? camera_->fieldOfView : 60.0f};
        live_ = next;
        // With no live camera the view stays where it was left.
        if (!next) return;
        if (cut) {
            blendDuration_ = 0;
        } else {
            blendFrom_ = current;
            blendElapsed_ = 0;
            // A negative blendInSeconds selects the default; exactly 0 was already treated as a
            // cut above.
            blendDuration_ = next->blendInSeconds > 0 ? next->blendInSeconds : defaultBlendSeconds;
        }
    }
    VirtualCamera* v = live_.get();
    if (!v) return;
    // Evaluated anew each frame, so a blend homes in on a target that is still moving.
    const CameraPose target = v->Pose();
    // A cut set the duration to 0, so it lands here in the same frame.
    if (blendElapsed_ >= blendDuration_) {
        Apply(target);
        return;
    }
    blendElapsed_ += time().deltaTime;
    const float t = EaseInOut(blendDuration_ > 0 ? blendElapsed_ / blendDuration_ : 1.0f);
    const CameraPose from = blendFrom_;
    transform().SetPosition(Lerp(from.position, target.position, t));
    transform().SetRotation(Slerp(from.rotation, target.rotation, t));
    if (Camera* cam = camera_.get()) cam->fieldOfView = maths::Lerp(from.fieldOfView, target.fieldOfView, t);
    hasPose_ = true;
    if (blendElapsed_ >= blendDuration_) blendFrom_ = target;
}

}  // namespace sup
