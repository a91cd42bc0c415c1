/*
 * Flies bursts of icons across a canvas and pulses the cash box icon. The outward burst schedules
 * the pulse's start and stop in real time, then makes each icon, gives it a delayed tween and ties
 * its destruction to that tween. The pulse is a routine that starts itself anew after each shrink
 * until the stop raises the end flag, which the next outward burst lowers again.
 */
#include "effects/ImageMover.h"

#include <algorithm>
#include <cstddef>

#include "effects/RealTimeCall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/UiTweens.h"

namespace sup {

namespace {
Vec3 Uniform(float s) { return {s, s, s}; }

// An icon leaves with its flight, also when the flight is cut short: a cut flight would
// otherwise leave the icon hanging where it stopped.
void DestroyWithFlight(TweenHandle& flight, GameObject& icon) {
    // Held as a Ref because the icon may already have been destroyed when the flight ends.
    const Ref<GameObject> target(icon);
    flight.OnKill([target] {
        if (target) target->world().Destroy(*target);
    });
}
}  // namespace

Vec2 ImageMover::CanvasSize() const {
    // With no canvas the size is zero, so half of it adds nothing to a target.
    return canvas ? canvas->size() : Vec2{};
}

RectTransform* ImageMover::MakeIcon(Vec2 at) {
    GameObject* parent = canvas ? &canvas->gameObject() : nullptr;
    GameObject* icon = world().Instantiate(imagePrefab, {}, {}, parent);
    if (!icon) return nullptr;
    RectTransform* rect = icon->GetComponent<RectTransform>();
    // An icon without a rectangle can be neither placed nor flown, so it is destroyed here instead
    // of staying in the world.
    if (!rect) {
        log::Error("ImageMover: the cash icon template \"" + imagePrefab + "\" is not a UI element");
        world().Destroy(*icon);
        return nullptr;
    }
    rect->SetAnchoredPosition(at);
    return rect;
}

void ImageMover::AfterRealSeconds(float seconds, void (ImageMover::*call)()) {
    // The call may come after this component is gone, so it goes through a Ref that is tested
    // first.
    const Ref<ImageMover> self(this);
    CallAfterRealSeconds(world(), seconds, [self, call] {
        if (self) (self.get()->*call)();
    });
}

void ImageMover::SpawnAndMoveCashFromCenterToTopRight() {
    const Vec2 size = CanvasSize();
    // Lowered before the pulse is scheduled: a flag still raised by an earlier burst would end the
    // new pulse after one round.
    endTween_ = false;
    // Half the canvas less the offset: a 1000 by 600 canvas with offset (100, 50) gives (400,
    // 250).
    targetVector = {size.x / 2 - offsetVector.x, size.y / 2 - offsetVector.y};
    AfterRealSeconds(kPulseStartSeconds, &ImageMover::StartPop);
    // The smaller number keeps the index inside the spawn list: 10 icons wanted with 6 positions
    // makes 6.
    const int count = std::min(imageCount, static_cast<int>(ImageSpawnpositions.size()));
    if (count < imageCount)
        log::Warning("ImageMover: " + std::to_string(ImageSpawnpositions.size()) +
                     " spawn positions for " + std::to_string(imageCount) + " cash icons");
    for (int i = 0; i < count; ++i) {
        const Ref<RectTransform>& spawn = ImageSpawnpositions[static_cast<std::size_t>(i)];
        RectTransform* icon = MakeIcon(spawn ? spawn->anchoredPosition() : Vec2{});
        if (!icon) continue;
        // Icon i waits i * 0.1 s, so the last of ten leaves at 0.9 s and lands at 1.9 s, ahead of
        // the stop at 2.5 s. A last flight still running at the stop is killed, and its icon goes
        // with it.
        TweenHandle flight = tween::AnchoredMove(*icon, targetVector, kFlightSeconds)
                                 .SetEase(Ease::InOutQuad)
                                 .SetDelay(static_cast<float>(i) * kLaunchGapSeconds);
        DestroyWithFlight(flight, icon->gameObject());
        popTween_ = flight;
    }
    AfterRealSeconds(kPulseStopSeconds, &ImageMover::StopPopAnimation);
}

void ImageMover::SpawnAndMoveCashFromTopRightToCenterOFScreen() {
    const Vec2 size = CanvasSize();
    for (int i = 0; i < imageCount; ++i) {
        RectTransform* icon = MakeIcon({size.x / 2, size.y / 2});
        if (!icon) continue;
        // Ten icons end at 3.8 s: nine gaps of 0.2 s plus 2 s of flight. These flights are not
        // kept in popTween_, so StopPopAnimation does not cut them.
        TweenHandle flight = tween::AnchoredMove(*icon, {0, 0}, kReverseFlightSeconds)
                                 .SetEase(Ease::InOutQuad)
                                 .SetDelay(static_cast<float>(i) * kReverseLaunchGapSeconds);
        DestroyWithFlight(flight, icon->gameObject());
    }
}

void ImageMover::CheckAndDeletePreviousChilds() {
    if (!rootParent) return;
    // A copy, so that destroying children cannot disturb the list being walked.
    const std::vector<GameObject*> children = rootParent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->CompareTag(kCashTag)) world().Destroy(**it);
}

void ImageMover::PopCashIcon() {
    if (!cashImageInCashBox) return;
    // Back to full size first, so a repeated pop does not start from a half-grown icon.
    cashImageInCashBox->transform().SetLocalScale(Uniform(1));
    tween::Scale(cashImageInCashBox->gameObject(), Uniform(kPulsePeak), popSpeed)
        .SetEase(Ease::Linear);
}

void ImageMover::StartPop() {
    // The delayed call can arrive while this object is hidden; then no pulse starts.
    if (gameObject().activeInHierarchy()) StartRoutine(ScaleCoRoutine(kPulsePeak));
}

Routine ImageMover::ScaleCoRoutine(float peak) {
    co_await NextFrame{};
    if (!cashImageInCashBox) co_return;
    const Ref<ImageMover> self(this);
    GameObject& box = cashImageInCashBox->gameObject();
    // With a peak of 1.3 and a swing of 0.3 the icon grows to 1.6, then shrinks to 1.0, taking 0.3
    // s each way.
    tween::Scale(box, Uniform(peak + kPulseSwing), kPulseLegSeconds).OnComplete([self, peak] {
        if (!self || !self->cashImageInCashBox) return;
        tween::Scale(self->cashImageInCashBox->gameObject(), Uniform(peak - kPulseSwing),
                     kPulseLegSeconds)
            .OnComplete([self, peak] {
                // The pulse reads the end flag only here, so a stop lets the current round finish
                // at the small size.
                if (self && !self->endTween_ && self->gameObject().activeInHierarchy())
                    self->StartRoutine(self->ScaleCoRoutine(peak));
            });
    });
}

void ImageMover::StopPopAnimation() {
    if (popTween_.IsActive()) popTween_.Kill();
    endTween_ = true;
}

}  // namespace sup
