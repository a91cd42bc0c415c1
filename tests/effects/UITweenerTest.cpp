// The configurable UI tween: slides replayed from their start, dismissal after the stay, the
// pulse's range, the hand swing, buttons revealed on real time, the frame-stepped spin and
// target positions read at each appearance.

#include <cmath>

#include "EffectsFixture.h"
#include "effects/UITweener.h"
#include "platform/ui/Button.h"

namespace sup::effects_test {
namespace {

// The tests configure a tweener on the hidden panel and then show it, since appearing is what
// starts a tween. The panel is an element without a parent, and At reads its position directly.
class Tweener : public EffectsWorld {
  protected:
    // Call this before the panel is shown. The values are common defaults: a slide up from 600
    // below in 0.5 s, a growth by a fifth in 0.25 s and a stay of 2 s. Tests overwrite the fields
    // they need afterwards.
    UITweener& Make(TweenType type, TweenItem item = TweenItem::None) {
        UITweener& tweener = panel.AddComponent<UITweener>();
        tweener.tweenType = type;
        tweener.tweenItem = item;
        tweener.fromPosition = {0, -600, 0};
        tweener.toPosition = {0, 0, 0};
        tweener.startScale = {1, 1, 1};
        tweener.finalScale = {1.2f, 1.2f, 1.2f};
        tweener.moveTime = 0.5f;
        tweener.scaleTime = 0.25f;
        tweener.stayTime = 2;
        return tweener;
    }
    Vec2 At() { return Rect(panel).anchoredPosition(); }

    GameObject& panel = Element("panel");
};

TEST_F(Tweener, ASlideStartsFromItsStartAtEveryAppearance) {
    Make(TweenType::Move, TweenItem::actionBaseTween);
    panel.SetActive(true);
    // No frame has run yet, so the start position must be set during activation; otherwise the
    // panel would flash at its old place.
    EXPECT_EQ(At(), (Vec2{0, -600})) << "placed at the start at once";
    Seconds(0.6f);
    EXPECT_NEAR(At().y, 0, 1e-3f);
    panel.SetActive(false);
    // Hidden and shown again with no frame between, so the replay cannot rely on a frame passing
    // while the panel is hidden.
    panel.SetActive(true);
    EXPECT_EQ(At(), (Vec2{0, -600})) << "the second show replays the slide";
    // Half of the 0.5 s move, so the panel must be strictly between its two ends.
    Seconds(0.25f);
    EXPECT_GT(At().y, -600);
    EXPECT_LT(At().y, 0);
    Seconds(0.35f);
    EXPECT_NEAR(At().y, 0, 1e-3f);
}

TEST_F(Tweener, ATimedPanelLeavesAfterItsStayAndAnActionPanelStays) {
    struct Case {
        TweenItem item;
        bool shownAfterStay;
    };
    for (const Case c : {Case{TweenItem::timeBaseTween, false}, Case{TweenItem::actionBaseTween, true},
                         Case{TweenItem::None, true}}) {
        SCOPED_TRACE(static_cast<int>(c.item));
        // Each case gets an element of its own, so a dismissed panel or a finished tween cannot
        // affect the next one.
        GameObject& element = Element("slider");
        UITweener& tweener = element.AddComponent<UITweener>();
        tweener.tweenType = TweenType::Move;
        tweener.tweenItem = c.item;
        tweener.fromPosition = {300, 0, 0};
        tweener.moveTime = 0.5f;
        tweener.stayTime = 2;
        element.SetActive(true);
        // The slide takes 0.5 s and the stay 2 s, so dismissal is due at 2.5 s. The checks at 2.4
        // s and 2.6 s lie on either side of it.
        Seconds(0.5f + 1.9f);
        EXPECT_TRUE(element.activeSelf()) << "still within the stay";
        Seconds(0.2f);
        EXPECT_EQ(element.activeSelf(), c.shownAfterStay);
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(ScaleX(element), 1) << "the next appearance starts at full size";
    }
}

TEST_F(Tweener, ButtonsAppearAfterEightTenthsOfRealTimeOnAPausedGame) {
    GameObject& button = Element("okay", {}, &panel);
    button.AddComponent<Button>();
    UITweener& tweener = Make(TweenType::ScaleOneTime);
    tweener.buttons = {Ref<Button>(*button.GetComponent<Button>())};
    button.SetActive(false);
    // The clock is stopped before the panel is shown, so the whole wait runs at time scale zero. A
    // wait on game time would never end and the button would stay hidden.
    world.SetTimeScale(0);
    panel.SetActive(true);
    Seconds(0.75f);
    EXPECT_FALSE(button.activeSelf());
    Seconds(0.1f);
    EXPECT_TRUE(button.activeSelf());
}

TEST_F(Tweener, ANewTargetTakesEffectAtTheNextAppearance) {
    UITweener& tweener = Make(TweenType::Move, TweenItem::actionBaseTween);
    panel.SetActive(true);
    // The first frame has to pass with the original target, because ResetPosition at the end
    // returns to the target of that frame.
    Frames(1);
    tweener.toPosition = {400, 100, 0};
    Seconds(0.6f);
    EXPECT_NEAR(At().x, 0, 1e-3f) << "the running slide keeps its target";
    EXPECT_NEAR(At().y, 0, 1e-3f);
    panel.SetActive(false);
    panel.SetActive(true);
    Seconds(0.6f);
    EXPECT_NEAR(At().x, 400, 1e-3f);
    EXPECT_NEAR(At().y, 100, 1e-3f);
    tweener.ResetPosition();
    EXPECT_EQ(tweener.toPosition, (Vec3{0, 0, 0})) << "back to the target of the first frame";
}

TEST_F(Tweener, APulseAlternatesBetweenItsPeakAndATenthBelowUntilHidden) {
    for (const TweenType type : {TweenType::Scale, TweenType::MoveAndScale}) {
        SCOPED_TRACE(static_cast<int>(type));
        GameObject& element = Element("pulse");
        UITweener& tweener = element.AddComponent<UITweener>();
        tweener.tweenType = type;
        // Only x differs from 1, and only x is sampled: the pulse should run between 1.2 and 1.1.
        tweener.finalScale = {1.2f, 1, 1};
        tweener.scaleTime = 0.25f;
        tweener.moveTime = 0.25f;
        element.SetActive(true);
        // The first climb starts from 1, below the pulse's lower end of 1.1, so sampling it would
        // spoil the minimum.
        Seconds(0.6f);  // past the first climb
        const std::vector<float> scales = Sample(2, [&] { return ScaleX(element); });
        EXPECT_NEAR(Max(scales), 1.2f, 0.01f);
        EXPECT_NEAR(Min(scales), 1.1f, 0.01f);
        element.SetActive(false);
        Seconds(0.6f);  // the cycle under way ends
        const float resting = ScaleX(element);
        Seconds(1);
        EXPECT_FLOAT_EQ(ScaleX(element), resting) << "no new cycle while hidden";
    }
}

TEST_F(Tweener, TheHandSwingsBetweenItsEnds) {
    UITweener& tweener = Make(TweenType::HandPointer);
    tweener.fromPosition = {0, 0, 0};
    tweener.toPosition = {100, 50, 0};
    panel.SetActive(true);
    // Three seconds must be long enough for at least two full swings, as the count of returns
    // below requires.
    const std::vector<float> xs = Sample(3, [&] { return At().x; });
    EXPECT_NEAR(Max(xs), 100, 0.5f);
    EXPECT_NEAR(Min(xs), 0, 0.5f);
    int returns = 0;  // arrivals back at the start after the first leg
    for (std::size_t i = 1; i < xs.size(); ++i)
        if (xs[i] < 0.5f && xs[i - 1] >= 0.5f) ++returns;
    EXPECT_GE(returns, 2) << "a second swing started on its own";
}

TEST_F(Tweener, TheSpinTurnsHalfADegreeAFrameAndKeepsItsAngle) {
    GameObject& icon = Element("icon", {}, &panel);
    UITweener& tweener = Make(TweenType::RotateInLoop);
    tweener.rotateAbleObject = Rect(icon);
    tweener.rotationOffset = 10;
    panel.SetActive(true);
    auto Angle = [&] { return icon.transform().rotation().EulerAngles().z; };
    EXPECT_NEAR(Angle(), 10, 1e-3f);
    // Twenty frames of half a degree turn the icon from 10 to 20 degrees.
    Frames(20);
    EXPECT_NEAR(Angle(), 20, 1e-3f);
    panel.SetActive(false);
    Frames(20);
    // The field is half a degree ahead of the icon, because the angle is applied first and then
    // advanced: the icon shows 20 while 20.5 is kept for next time. Had the spin gone on through
    // the 20 hidden frames, it would read 30.5.
    EXPECT_NEAR(tweener.rotationOffset, 20.5f, 1e-3f) << "stops at once when hidden";
    panel.SetActive(true);
    EXPECT_NEAR(Angle(), 20.5f, 1e-3f) << "resumes from the kept angle";
}

TEST_F(Tweener, TheFadeTargetsTurnOpaqueAtEachAppearance) {
    GameObject& label = Element("cash", {}, &panel);
    Text& text = label.AddComponent<Text>();
    label.SetActive(true);
    // The text starts fully transparent, so any opacity seen later comes from the fade.
    text.color.a = 0;
    // With no tween type chosen, this shows that the fade does not depend on one. It must be
    // partway at 0.2 s and complete by 0.45 s.
    UITweener& tweener = Make(TweenType::None);
    tweener.cashText = text;
    panel.SetActive(true);
    Seconds(0.2f);
    EXPECT_GT(text.color.a, 0);
    EXPECT_LT(text.color.a, 1);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(text.color.a, 1);
}

}  // namespace
}  // namespace sup::effects_test
