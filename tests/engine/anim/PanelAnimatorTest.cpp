/*
 * Plays show, hide, pop, slide and fade clips on a UI panel and checks its scale, position and
 * opacity at the start, midway and at the end. A trigger name selects a clip, which moves the
 * panel relative to a remembered rest pose as the world steps, and a callback reports the clips
 * that ran to their end. The fixture collects those reports in order, so the tests can tell a
 * finished clip from an interrupted one. Pausing, refused input and destruction in mid-clip are
 * covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestSupport.h"
#include "platform/anim/PanelAnimator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiSystem.h"

using namespace sup;

namespace {

// A 1920 x 1080 canvas with an 800 x 600 panel a little off centre, faded through a group.
class Panel : public test::WorldFixture {
protected:
    Panel() {
        system.AddComponent<UiSystem>().SetScreen({1920, 1080});
        canvas.AddComponent<Canvas>();
        rect = panel.GetComponent<RectTransform>();
        rect->SetSizeDelta({800, 600});
        rect->SetAnchoredPosition(kRest);
        group = &panel.AddComponent<CanvasGroup>();
        animator = &panel.AddComponent<PanelAnimator>();
        // Names are appended as clips end, so the list shows both which clips finished and in what
        // order.
        animator->onClipEnd = [this](const std::string& clip) { ended.push_back(clip); };
    }
    Vec2 Scale() const { return rect->localScale(); }
    Vec2 Position() const { return rect->anchoredPosition(); }
    static bool Close(Vec2 a, Vec2 b, float tolerance = 0.01f) {
        return (a - b).Length() <= tolerance;
    }

    // Not zero, so a clip that ends at the origin instead of the rest position is caught.
    static constexpr Vec2 kRest{120, -40};
    GameObject& system = world.CreateObject("EventSystem");
    // Must stay above the panel, whose initialiser takes its address as the parent.
    GameObject& canvas = CreateElement(world, "Canvas");
    GameObject& panel = CreateElement(world, "houseAdPanel", &canvas);
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    PanelAnimator* animator = nullptr;
    std::vector<std::string> ended;
};

TEST_F(Panel, ShowPanelPopsAndFadesInThenEnds) {
    animator->SetTrigger("ShowPanel");
    // No step has run yet: setting the trigger already applies the first frame, so the panel never
    // shows at full size before it pops in.
    EXPECT_TRUE(Close(Scale(), {0, 0})) << "starts from nothing at once";
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(animator->IsPlaying());
    StepSeconds(0.15f);
    EXPECT_GT(Scale().x, 0.3f);
    EXPECT_GT(group->alpha(), 0.3f);
    EXPECT_LT(group->alpha(), 1.0f);
    StepSeconds(0.2f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_TRUE(Close(Scale(), {1, 1}, 1e-5f));
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(Close(Position(), kRest));
    EXPECT_EQ(ended, std::vector<std::string>{"ShowPanel"});
    // The name of the last clip stays readable after it has ended.
    EXPECT_EQ(animator->currentClip(), "ShowPanel");
}

TEST_F(Panel, HidePanelAndTheOpenCloseTriggers) {
    animator->SetTrigger("HidePanel");
    StepSeconds(0.3f);
    EXPECT_TRUE(Close(Scale(), {0, 0}, 1e-5f));
    EXPECT_EQ(group->alpha(), 0.0f);

    // Open and Close are further trigger names for the show and hide clips, as the recorded
    // endings show. Opening brings the panel back to scale 1 although it starts from 0, because
    // the target is the rest pose and not the current scale.
    animator->SetTrigger("Open");
    StepSeconds(0.35f);
    EXPECT_TRUE(Close(Scale(), {1, 1}, 1e-5f));
    animator->SetTrigger("Close");
    StepSeconds(0.3f);
    EXPECT_TRUE(Close(Scale(), {0, 0}, 1e-5f));
    EXPECT_EQ(ended, (std::vector<std::string>{"HidePanel", "ShowPanel", "HidePanel"}));
}

// Every kind of clip, played on the panel at rest: where it ends.
TEST_F(Panel, ClipsEndAtTheirValues) {
    struct Case {
        PanelClip clip;
        Vec2 scale;
        Vec2 position;
        float alpha;
    };
    // A clip changes only its own property: popping out leaves alpha at 1, and fading out leaves
    // the scale at 1. Slides out end one canvas size away from rest, so right gives (120 + 1920,
    // -40) = (2040, -40) and bottom gives (120, -40 - 1080) = (120, -1120).
    const std::vector<Case> cases = {
        {PanelClip::PopIn("popIn"), {1, 1}, kRest, 1},
        {PanelClip::PopOut("popOut"), {0, 0}, kRest, 1},
        {PanelClip::SlideIn("fromLeft", PanelSide::Left), {1, 1}, kRest, 1},
        {PanelClip::SlideIn("fromTop", PanelSide::Top), {1, 1}, kRest, 1},
        {PanelClip::SlideOut("toRight", PanelSide::Right), {1, 1}, kRest + Vec2{1920, 0}, 1},
        {PanelClip::SlideOut("toBottom", PanelSide::Bottom), {1, 1}, kRest + Vec2{0, -1080}, 1},
        {PanelClip::FadeIn("fadeIn"), {1, 1}, kRest, 1},
        {PanelClip::FadeOut("fadeOut"), {1, 1}, kRest, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip.name);
        animator->AddClip(c.clip);
        animator->Play(c.clip.name);
        // The extra 0.05 seconds carries the clock past the end despite frame rounding.
        StepSeconds(c.clip.duration + 0.05f);
        EXPECT_FALSE(animator->IsPlaying());
        EXPECT_TRUE(Close(Scale(), c.scale, 1e-4f));
        EXPECT_TRUE(Close(Position(), c.position, 0.01f));
        EXPECT_NEAR(group->alpha(), c.alpha, 1e-5f);
        // Stops the test here if nothing was recorded, since back() on an empty vector is
        // undefined.
        ASSERT_FALSE(ended.empty());
        EXPECT_EQ(ended.back(), c.clip.name);
        // Back to rest for the next case.
        rect->SetLocalScale({1, 1});
        rect->SetAnchoredPosition(kRest);
        group->SetAlpha(1);
    }
}

TEST_F(Panel, SlideStartsOffTheSideByTheParentsSize) {
    animator->AddClip(PanelClip::SlideIn("in", PanelSide::Left));
    animator->Play("in");
    // One canvas width to the left of rest: 120 - 1920 = -1800.
    EXPECT_TRUE(Close(Position(), kRest - Vec2{1920, 0}));
    PanelClip fixed = PanelClip::SlideIn("short", PanelSide::Top);
    fixed.distance = 300;
    animator->AddClip(fixed);
    animator->Play("short");
    // An explicit distance replaces the parent's size, giving (120, 260). The first slide is still
    // at its start, so this also shows that the offset is measured from rest and not from where
    // the panel happens to be.
    EXPECT_TRUE(Close(Position(), kRest + Vec2{0, 300}));
}

TEST_F(Panel, RestIsTakenOnceSoRepeatsEndTheSame) {
    // Set before the first clip plays, so 0.8 becomes the rest scale that each show must return
    // to.
    rect->SetLocalScale({0.8f, 0.8f});
    for (int i = 0; i < 3; ++i) {
        animator->SetTrigger("HidePanel");
        StepSeconds(0.1f);  // interrupted halfway
        // The panel is partly shrunk at this point. Taking that as the new rest scale would make
        // it smaller with every round.
        animator->SetTrigger("ShowPanel");
        StepSeconds(0.35f);
        EXPECT_TRUE(Close(Scale(), {0.8f, 0.8f}, 1e-5f)) << i;
    }
    EXPECT_EQ(ended, (std::vector<std::string>(3, "ShowPanel")))
        << "an interrupted clip does not end";
}

TEST_F(Panel, PlaysWhileTheGameIsPaused) {
    // Clips run on unscaled time unless told otherwise, so a time scale of 0 does not hold them
    // up.
    world.SetTimeScale(0);
    animator->SetTrigger("ShowPanel");
    StepSeconds(0.35f);
    EXPECT_TRUE(Close(Scale(), {1, 1}, 1e-5f));
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(Panel, ScaledTimeClipWaitsForTheGame) {
    animator->useUnscaledTime = false;
    world.SetTimeScale(0);
    animator->SetTrigger("ShowPanel");
    // Longer than the 0.35 seconds that finish this clip on a running clock, yet it must still be
    // playing.
    StepSeconds(0.5f);
    EXPECT_TRUE(animator->IsPlaying());
    world.SetTimeScale(1);
    StepSeconds(0.35f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_TRUE(Close(Scale(), {1, 1}, 1e-5f));
}

TEST_F(Panel, UnknownTriggerWarnsOnceAndLeavesThePanel) {
    ScopedLogCapture capture;
    animator->SetTrigger("Wobble");
    animator->SetTrigger("Wobble");
    Step(2);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_TRUE(Close(Scale(), {1, 1}));
    EXPECT_EQ(capture.sink().Lines(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(
        capture.Contains("PanelAnimator on \"houseAdPanel\": no clip or trigger named \"Wobble\""));
}

TEST_F(Panel, BadClipsAndTriggersAreRefused) {
    ScopedLogCapture capture;
    PanelClip unnamed = PanelClip::PopIn("");
    PanelClip negative = PanelClip::PopIn("neg", -1);
    PanelClip nan = PanelClip::SlideIn("nan", PanelSide::Left);
    // The duration is valid here; the distance alone is enough to have the clip refused.
    nan.distance = NAN;
    EXPECT_FALSE(animator->AddClip(unnamed));
    EXPECT_FALSE(animator->AddClip(negative));
    EXPECT_FALSE(animator->AddClip(nan));
    EXPECT_FALSE(animator->AddTrigger("Pop", "Missing"));
    // One error for each refusal: three clips and the trigger that points to an unknown clip.
    EXPECT_EQ(capture.sink().Lines(LogLevel::Error).size(), 4u);
    EXPECT_FALSE(animator->HasClip("neg"));
    EXPECT_TRUE(animator->HasClip("ShowPanel"));
}

TEST_F(Panel, ZeroDurationClipAppliesAtOnceAndCanHideThePanel) {
    PanelClip snap = PanelClip::PopOut("snap", 0);
    snap.fade = PanelFade::Out;
    snap.deactivateAtEnd = true;
    animator->AddClip(snap);
    // With a duration of 0 everything happens inside Play, including the end callback and the
    // deactivation, so no step is needed before the checks.
    animator->Play("snap");
    EXPECT_TRUE(Close(Scale(), {0, 0}));
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(ended, std::vector<std::string>{"snap"});
}

TEST_F(Panel, FadeWithoutCanvasGroupStillLastsItsDuration) {
    // Gets no CanvasGroup, so the fade has nothing to change, but callers waiting for its end
    // still rely on the timing: running at 0.3 of 0.5 seconds, ended by 0.6.
    GameObject& bare = CreateElement(world, "bare", &canvas);
    auto& a = bare.AddComponent<PanelAnimator>();
    int endings = 0;
    a.onClipEnd = [&](const std::string&) { ++endings; };
    a.AddClip(PanelClip::FadeOut("fade", 0.5f));
    a.Play("fade");
    StepSeconds(0.3f);
    EXPECT_TRUE(a.IsPlaying());
    StepSeconds(0.3f);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(endings, 1);
}

TEST_F(Panel, DestroyedMidClipEndsQuietly) {
    animator->SetTrigger("ShowPanel");
    Step(3);
    world.Destroy(panel);
    StepSeconds(0.5f);
    // The list belongs to the fixture and outlives the panel; rect, group and animator must not be
    // used after the Destroy above.
    EXPECT_TRUE(ended.empty());
}

}  // namespace
