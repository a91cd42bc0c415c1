#pragma once
// The burst of cash icons granted cash flies in: imageCount icons leave their spawn points one
// after another and fly to a point near the canvas's top-right corner while the HUD cash box's
// icon pulses; the reverse burst flies icons from the corner to the centre.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"

namespace sup {

class ImageMover : public Component {
  public:
    static constexpr float kFlightSeconds = 1;
    static constexpr float kLaunchGapSeconds = 0.1f;
    static constexpr float kPulseStartSeconds = 0.7f;
    static constexpr float kPulseStopSeconds = 2.5f;
    static constexpr float kPulsePeak = 1.3f;
    static constexpr float kPulseSwing = 0.3f;
    static constexpr float kPulseLegSeconds = 0.3f;
    static constexpr float kReverseFlightSeconds = 2;
    static constexpr float kReverseLaunchGapSeconds = 0.2f;
    static constexpr const char* kCashTag = "Cash";

    std::string imagePrefab;  // template of one cash icon
    Ref<GameObject> rootParent;
    Ref<RectTransform> cashImageInCashBox;  // optional
    Ref<RectTransform> canvas;              // icons are made under it; its size gives the target
    int imageCount = 10;
    float radius = 100;      // not used
    float popDuration = 2;   // not used
    float popSpeed = 2;      // PopCashIcon's scale time
    std::vector<Ref<RectTransform>> ImageSpawnpositions;  // at least imageCount
    std::vector<Vec2> positions;                          // not used
    Vec2 offsetVector;  // of the target from the canvas's top-right corner
    Vec2 targetVector;  // the last target point

    void SpawnAndMoveCashFromCenterToTopRight();
    void SpawnAndMoveCashFromTopRightToCenterOFScreen();
    void CheckAndDeletePreviousChilds();
    void PopCashIcon();
    void StartPop();
    Routine ScaleCoRoutine(float peak);
    void StopPopAnimation();

    bool pulseEnding() const { return endTween_; }

  private:
    Vec2 CanvasSize() const;
    RectTransform* MakeIcon(Vec2 at);
    // A call after real seconds that neither the pause nor hiding this object holds back.
    void AfterRealSeconds(float seconds, void (ImageMover::*call)());

    TweenHandle popTween_;  // the last icon flight started
    bool endTween_ = false;
};

}  // namespace sup
