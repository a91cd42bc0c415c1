#pragma once
// One reusable motion for the UI rectangle it sits on, played each time the rectangle becomes
// visible: a slide in from a start position (then stay, or dismiss after a while), an endless
// pulse, a hand swinging between two points, a pop with its buttons revealed a moment later, or
// a frame-stepped spin. What runs is chosen per instance by tweenType and tweenItem.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sup {

enum class TweenType {
    Scale = 0,     // endless pulse between finalScale.x and finalScale.x - 0.1
    Move,          // slide from fromPosition to toPosition
    MoveAndScale,  // the slide plus the pulse
    HandPointer,   // endless back and forth between fromPosition and toPosition
    ScaleOneTime,  // one scale to 1, then the buttons after 0.8 s of real time
    RotateInLoop,  // endless spin of rotateAbleObject, 0.5 degrees a frame
    None,
};

// What follows a finished slide.
enum class TweenItem {
    timeBaseTween = 0,  // stay stayTime seconds, then dismiss
    actionBaseTween,    // stay until something else hides the panel
    None,
};

class UITweener : public Component {
  public:
    static constexpr float kRevealSeconds = 0.8f;  // real time, so a paused game reveals too
    static constexpr float kPulseDip = 0.1f;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kDismissScale = 0.3f;
    static constexpr float kDismissShrinkSeconds = 0.1f;
    static constexpr float kDismissRestoreSeconds = 0.01f;

    TweenItem tweenItem = TweenItem::None;
    TweenType tweenType = TweenType::None;
    Vec3 fromPosition;  // x, y: the anchored position the slide starts from
    Vec3 toPosition;    // x, y: where the slide ends; read again at every appearance
    Vec3 startScale{1, 1, 1};
    Vec3 finalScale{1, 1, 1};  // x: the pulse's peak
    std::vector<Ref<Button>> buttons;  // revealed by ScaleOneTime
    Ref<Text> cashText;                // faded in at every appearance when set
    Ref<Image> cashImage;
    Ref<RectTransform> rotateAbleObject;
    float rotationOffset = 0;  // the spin's angle, kept between appearances
    float waitTime = 0;        // not used
    float stayTime = 0;
    float moveTime = 0;
    float scaleTime = 0;

    void PlayRelevantTween();
    // The slide; the argument is not used.
    void Move(float waitTime);
    // Restarts the pulse with this peak.
    void Scale(float finalScale);
    // Restarts the hand swing.
    void HandPointer();
    void ScaleOneTime(float finalScale);
    Routine EnableButtonsAfterDelay();
    Routine Rotate();
    Routine ActionCompletionActivity();
    void ResetPosition();
    void SetPosition() {}
    void ChangeAlpha();
    void ChangeAlphaofImage();
    // A yoyo rotation tween of the own rectangle to 100 degrees, for scene controls.
    void RotateInLoop();

    // The toPosition it had at its first frame.
    Vec3 orignalPosition() const { return orignalPosition_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

  private:
    Routine PulseRoutine(float peak);
    Routine SwingRoutine();
    void PulseUp(float peak);
    void SwingOut();
    bool Shown() const;

    Ref<RectTransform> rectTransform_;
    Vec3 fromPos_;
    Vec3 toPos_;
    Vec3 orignalPosition_;
    RoutineHandle pulse_;
    RoutineHandle swing_;
    TweenHandle pulseTween_;
    TweenHandle swingTween_;
};

}  // namespace sup
