/*
 * Plays the motion picked by tweenType whenever its object is enabled. OnEnable copies the public
 * positions, places the rectangle at the start and hands over to PlayRelevantTween. The pulse and
 * the swing each alternate between a routine that waits one frame and two tweens, the second of
 * which starts the routine again while the object is shown. Tween callbacks hold a Ref and test
 * it, since a tween can outlast what it moves.
 */
#include "effects/UITweener.h"

#include "effects/Spin.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/UiTweens.h"

namespace sup {

namespace {
constexpr float kRotateInLoopDegrees = 100;
constexpr float kRotateInLoopSeconds = 1;

Vec3 Uniform(float s) { return {s, s, s}; }
// Anchored positions have only x and y, so z is dropped.
Vec2 Flat(Vec3 v) { return {v.x, v.y}; }
}  // namespace

void UITweener::Awake() {
    rectTransform_ = GetComponent<RectTransform>();
}

void UITweener::Start() {
    // Remembered so that ResetPosition can undo changes made to toPosition after this point.
    orignalPosition_ = toPosition;
}

bool UITweener::Shown() const {
    return gameObject().activeInHierarchy();
}

// Every appearance starts over from fromPosition with the positions as they are now.
void UITweener::OnEnable() {
    // The tweens aim at these copies, so a public position changed in mid-motion counts only from
    // the next showing.
    fromPos_ = fromPosition;
    toPos_ = toPosition;
    if (rectTransform_) rectTransform_->SetAnchoredPosition(Flat(fromPosition));
    if (cashText) ChangeAlpha();
    if (cashImage) ChangeAlphaofImage();
    PlayRelevantTween();
}

void UITweener::PlayRelevantTween() {
    GameObject& self = gameObject();
    switch (tweenType) {
        case TweenType::Move:
            tween::Scale(self, startScale, scaleTime);
            Move(waitTime);
            break;
        case TweenType::Scale:
            // Set at once, not tweened, so the first pulse climbs from startScale.
            self.transform().SetLocalScale(startScale);
            Scale(finalScale.x);
            break;
        case TweenType::HandPointer:
            tween::Scale(self, startScale, scaleTime);
            HandPointer();
            break;
        case TweenType::ScaleOneTime:
            tween::Scale(self, startScale, scaleTime);
            ScaleOneTime(1);
            StartRoutine(EnableButtonsAfterDelay());
            break;
        case TweenType::MoveAndScale:
            tween::Scale(self, startScale, scaleTime);
            Move(waitTime);
            Scale(finalScale.x);
            break;
        case TweenType::RotateInLoop:
            StartRoutine(Rotate());
            break;
        case TweenType::None:
            break;
    }
}

void UITweener::Move(float /*waitTime*/) {
    if (!rectTransform_) return;
    const Ref<UITweener> self(this);
    // Only a timeBaseTween goes on to the dismissal, and only while shown, because the stay is
    // timed by a routine of this object.
    tween::AnchoredMove(*rectTransform_, Flat(toPos_), moveTime).OnComplete([self] {
        if (self && self->tweenItem == TweenItem::timeBaseTween && self->Shown())
            self->StartRoutine(self->ActionCompletionActivity());
    });
}

Routine UITweener::ActionCompletionActivity() {
    co_await WaitSeconds(stayTime);
    GameObject& self = gameObject();
    TweenHandle shrink = tween::Scale(self, Uniform(kDismissScale), kDismissShrinkSeconds);
    // The callback touches only the object, so it holds the object and not the tweener.
    const Ref<GameObject> object(self);
    // The shrink outlasts the restore; left running it would leave the panel at 0.3.
    tween::LocalMove(self, fromPos_, 0).OnComplete([object, shrink]() mutable {
        if (!object) return;
        shrink.Kill();
        tween::Scale(*object, Uniform(1), kDismissRestoreSeconds);
        object->SetActive(false);
    });
}

// A restart drops the running cycle too, so two pulses never fight over the scale.
void UITweener::Scale(float peak) {
    // A cycle is either waiting in its routine or running in a tween, so both are stopped.
    StopRoutine(pulse_);
    pulseTween_.Kill();
    // On a hidden object the call therefore only ends the old pulse.
    if (!Shown()) return;
    pulse_ = StartRoutine(PulseRoutine(peak));
}

Routine UITweener::PulseRoutine(float peak) {
    co_await NextFrame{};
    PulseUp(peak);
}

void UITweener::PulseUp(float peak) {
    const Ref<UITweener> self(this);
    // With a peak of 1.2 the scale goes to 1.2, then to 1.1, each leg taking scaleTime; the next
    // cycle climbs from 1.1.
    pulseTween_ = tween::Scale(gameObject(), Uniform(peak), scaleTime).OnComplete([self, peak] {
        if (!self) return;
        // The second leg's handle replaces the first's, so Scale can kill whichever leg is
        // running.
        self->pulseTween_ = tween::Scale(self->gameObject(), Uniform(peak - kPulseDip),
                                         self->scaleTime)
                                .OnComplete([self, peak] {
                                    if (self && self->Shown())
                                        self->pulse_ = self->StartRoutine(self->PulseRoutine(peak));
                                });
    });
}

// Restarts in the same way as Scale, with a routine and a tween handle of its own, so pulse and
// swing can be stopped separately.
void UITweener::HandPointer() {
    StopRoutine(swing_);
    swingTween_.Kill();
    if (!Shown()) return;
    swing_ = StartRoutine(SwingRoutine());
}

Routine UITweener::SwingRoutine() {
    co_await NextFrame{};
    SwingOut();
}

void UITweener::SwingOut() {
    if (!rectTransform_) return;
    const Ref<UITweener> self(this);
    swingTween_ = tween::AnchoredMove(*rectTransform_, Flat(toPos_), moveTime).OnComplete([self] {
        if (!self || !self->rectTransform_) return;
        self->swingTween_ =
            tween::AnchoredMove(*self->rectTransform_, Flat(self->fromPos_), self->moveTime)
                .OnComplete([self] {
                    // Hiding the object ends the swing here; the next OnEnable begins a new one
                    // from fromPosition.
                    if (self && self->Shown()) self->swing_ = self->StartRoutine(self->SwingRoutine());
                });
    });
}

void UITweener::ScaleOneTime(float scale) {
    tween::Scale(gameObject(), Uniform(scale), scaleTime);
}

Routine UITweener::EnableButtonsAfterDelay() {
    co_await WaitRealSeconds(kRevealSeconds);
    // Empty entries are skipped. Buttons are only switched on here, so one that is already active
    // stays so.
    for (const Ref<Button>& button : buttons)
        if (button) button->gameObject().SetActive(true);
}

Routine UITweener::Rotate() {
    // Passes the member itself by reference, so the spin advances this component's angle.
    return SpinEveryFrame(rotateAbleObject, rotationOffset);
}

void UITweener::ResetPosition() {
    toPosition = orignalPosition_;
}

void UITweener::ChangeAlpha() {
    // Tested here as well as in OnEnable, since the method is public and can be called directly.
    if (cashText) tween::Fade(*cashText, 1, kFadeSeconds);
}

void UITweener::ChangeAlphaofImage() {
    if (cashImage) tween::Fade(*cashImage, 1, kFadeSeconds);
}

// PlayRelevantTween does not lead here: the tween type of the same name runs Rotate instead.
void UITweener::RotateInLoop() {
    tween::Rotate(gameObject(), Quat::Euler(0, 0, kRotateInLoopDegrees), kRotateInLoopSeconds)
        .SetLoops(-1, LoopType::Yoyo)
        .OnComplete([] {});
}

}  // namespace sup
