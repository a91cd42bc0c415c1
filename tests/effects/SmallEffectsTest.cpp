// The small effects: the icon pop-and-spin, the level-up badge sequence, the endless pop and
// breathe, the bobbing arrow, the self-removing flying labels and the scrolling material.

#include <memory>
#include <string>

#include "EffectsFixture.h"
#include "effects/LevelUpTween.h"
#include "effects/MatSliderScript.h"
#include "effects/MoveSimpleUIElement.h"
#include "effects/MoveUpDownEffect.h"
#include "effects/PopEffect.h"
#include "effects/ScaleEffect.h"
#include "effects/SimpleTween.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace sup::effects_test {
namespace {

using Effects = EffectsWorld;

// Covers one whole life of the effect: shown, grown, spinning, hidden. The rectangles and scales
// are assigned while the icon is still hidden, because showing it is what starts the effect.
TEST_F(Effects, TheIconGrowsInThenItsChildSpinsAndHidingCollapsesIt) {
    GameObject& icon = Element("icon");
    GameObject& rays = Element("rays", {}, &icon);
    rays.SetActive(true);
    SimpleTween& simple = icon.AddComponent<SimpleTween>();
    simple.rectTransform = Rect(icon);
    simple.rotateAbleObject = Rect(rays);
    simple.startScale = {0.5f, 0.5f, 0.5f};
    simple.toScale = {1, 1, 1};
    simple.scaleTime = 0.25f;
    icon.SetActive(true);
    // The growth lasts 0.25 s, so 0.3 s is enough for it to finish and for the spin to have turned
    // the angle away from zero.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(ScaleX(icon), 1) << "the later tween to toScale.x wins";
    const float angle = simple.rotationOffset;
    EXPECT_GT(angle, 0);
    Frames(10);
    // Five degrees in ten frames is half a degree a frame. Only the difference is compared, so the
    // test does not depend on the frame in which the spin began.
    EXPECT_NEAR(simple.rotationOffset - angle, 5, 1e-3f);
    icon.SetActive(false);
    // No frame is stepped after hiding, so the collapse to zero has to happen within SetActive
    // itself.
    EXPECT_FLOAT_EQ(ScaleX(icon), 0);
}

// The rectangle is left unassigned on purpose. Both showing and hiding must get through without
// it, and the log must name the object so that the faulty one can be found in a scene.
TEST_F(Effects, AnIconWithoutItsRectangleSaysWhichObjectItIs) {
    ScopedLogCapture logs;
    GameObject& icon = Element("lonelyIcon");
    icon.AddComponent<SimpleTween>();
    icon.SetActive(true);
    icon.SetActive(false);
    EXPECT_TRUE(logs.Contains("this .game object name is :lonelyIcon"));
}

TEST_F(Effects, TheLevelUpBadgeStartsFromNothingAtEveryShowAndItsSpinDoubles) {
    GameObject& panel = Element("levelUp");
    // Element returns hidden objects, so each part is switched on by itself; it then appears and
    // disappears together with the panel.
    auto Part = [&](const char* name) -> GameObject& {
        GameObject& part = Element(name, {}, &panel);
        part.SetActive(true);
        return part;
    };
    GameObject& badge = Part("badge");
    GameObject& arrow = Part("arrow");
    GameObject& tap = Part("tap");
    GameObject& rays = Part("rays");
    LevelUpTween& levelUp = panel.AddComponent<LevelUpTween>();
    levelUp.levelUpIcon = Rect(badge);
    levelUp.levelUpArrow = Rect(arrow);
    levelUp.tapToContinueButton = Rect(tap);
    levelUp.rotateAbleObject = Rect(rays);
    levelUp.scaleTime = 0.25f;
    // The second pass begins with the parts at the full size that the first one left, so it fails
    // if the scales are reset only once.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        panel.SetActive(true);
        // Read before any frame has run: the badge must already be at zero when the panel appears,
        // or its full size would show for a frame.
        EXPECT_FLOAT_EQ(ScaleX(badge), 0);
        Seconds(0.3f);
        EXPECT_FLOAT_EQ(ScaleX(badge), 1);
        EXPECT_LT(ScaleX(arrow), 1) << "the arrow grows after the badge";
        // At 0.6 s two growths of 0.25 s have had time to run one after the other.
        Seconds(0.3f);
        EXPECT_FLOAT_EQ(ScaleX(arrow), 1);
        EXPECT_FLOAT_EQ(ScaleX(tap), 1);
        const float angle = levelUp.rotationOffset;
        // Ten degrees in ten frames is one degree a frame, twice the rate of the single spin in
        // SimpleTween.
        Frames(10);
        EXPECT_NEAR(levelUp.rotationOffset - angle, 10, 1e-3f) << "two spins on one angle";
        panel.SetActive(false);
    }
}

TEST_F(Effects, ThePopPeaksAndSettlesEveryHalfSecond) {
    GameObject& star = Element("star");
    star.AddComponent<PopEffect>();
    star.SetActive(true);
    // One frame is passed over so that the samples begin with the pop already running.
    Frames(1);
    const std::vector<float> scales = Sample(2, [&] { return ScaleX(star); });
    EXPECT_NEAR(Max(scales), 1.2f, 0.01f);
    EXPECT_NEAR(Min(scales), 1, 0.01f);
    int peaks = 0;
    // A peak is a sample above the one before it and not below the one after it. A flat top of two
    // equal samples therefore counts once: in 1.1, 1.2, 1.2, 1.1 only the first 1.2 passes. Four
    // peaks in two seconds give one every half second.
    for (std::size_t i = 1; i + 1 < scales.size(); ++i)
        if (scales[i] > scales[i - 1] && scales[i] >= scales[i + 1]) ++peaks;
    EXPECT_EQ(peaks, 4);
}

// Unlike the bobbing arrow below, this effect must not stop when its object is hidden, so the
// later readings are taken on an inactive object.
TEST_F(Effects, TheBreatheGoesOnWhileHiddenAndWaitsOnRealTime) {
    GameObject& hint = Element("hint");
    ScaleEffect& breathe = hint.AddComponent<ScaleEffect>();
    breathe.playThisEffect = true;
    hint.SetActive(true);
    EXPECT_TRUE(breathe.playInTutorial) << "no served customers: the tutorial runs";
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(ScaleX(hint), 1);
    hint.SetActive(false);
    Seconds(1.0f);  // the real-time pause, then half the shrink
    EXPECT_LT(ScaleX(hint), 1);
    Seconds(1.2f);
    EXPECT_GT(ScaleX(hint), 0) << "growing again, hidden";
}

TEST_F(Effects, TheArrowBobsTenUpAndTenDown) {
    GameObject& arrow = Element("arrow", {0, 40});
    arrow.AddComponent<MoveUpDownEffect>();
    arrow.SetActive(true);
    const std::vector<float> ys = Sample(1.2f, [&] { return Rect(arrow).anchoredPosition().y; });
    // Each leg starts where the last one stood when its wait ended: within a frame's travel.
    EXPECT_NEAR(Max(ys), 50, 0.9f);
    EXPECT_NEAR(Min(ys), 40, 0.9f);
    // The span is checked separately because each end may be off by almost a frame's travel. Ends
    // of 50.8 and 39.2 would pass the two checks above, yet their span of 11.6 would fail here.
    EXPECT_NEAR(Max(ys) - Min(ys), 10, 0.9f);
    arrow.SetActive(false);
    // Half a second lets a leg that was under way when the arrow was hidden run out before the
    // resting height is read.
    Seconds(0.5f);
    const float rest = Rect(arrow).anchoredPosition().y;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Rect(arrow).anchoredPosition().y, rest) << "stops when hidden";
}

TEST_F(Effects, AFlyingLabelShowsItsAmountSigned) {
    struct Case {
        int amount;
        const char* shown;
    };
    // Only a positive amount gets a sign added: zero stays bare, and a negative number brings its
    // own minus.
    for (const Case c : {Case{25, "+25"}, Case{0, "0"}, Case{-3, "-3"}})
        EXPECT_EQ(MoveSimpleUIElement::SignedAmount(c.amount), c.shown);

    GameObject& label = Element("flyingCash");
    GameObject& words = Element("flyingCashText", {}, &label);
    words.SetActive(true);
    MoveSimpleUIElement& flying = label.AddComponent<MoveSimpleUIElement>();
    flying.CashText = words.AddComponent<Text>();
    flying.delay = 0.2f;
    label.SetActive(true);
    // A copy taken before the move is started, to compare with once the label has had time to
    // leave.
    const Vec3 start = label.transform().position();
    flying.StartMoveCashTextTween({300, 200, 0}, 25);
    EXPECT_EQ(flying.CashText->text, "+25");
    Seconds(0.15f);
    EXPECT_EQ(label.transform().position(), start) << "waits its delay";
    Seconds(1.1f);
    // The search also covers inactive objects, so finding nothing means that the label was removed
    // and not merely hidden.
    EXPECT_EQ(world.FindIncludingInactive("flyingCash"), nullptr) << "gone on arrival";
}

// The move is never started here, so the label has to remove itself on its own timer: 0.5 s of
// delay and 1.75 s make 2.25 s, which falls between the checks at 2.2 s and 2.3 s.
TEST_F(Effects, AFlyingLabelIsGoneAfterItsDelayAndOneAndThreeQuarterSecondsUnmoved) {
    GameObject& label = Element("flyingXp");
    label.AddComponent<MoveSimpleUIElement>().delay = 0.5f;
    label.SetActive(true);
    Seconds(2.2f);
    EXPECT_NE(world.FindIncludingInactive("flyingXp"), nullptr);
    Seconds(0.1f);
    EXPECT_EQ(world.FindIncludingInactive("flyingXp"), nullptr);
}

TEST_F(Effects, TheMaterialScrollsLeftATwentiethOfItsSpeedPerPhysicsStepEachFrame) {
    GameObject& belt = world.CreateObject("belt");
    auto material = std::make_shared<Material>();
    // The starting offset is deliberately not zero in either direction, to show that the slider
    // overwrites it instead of adding to it.
    material->mainTextureOffset = {0.7f, 0.3f};
    MatSliderScript& slider = belt.AddComponent<MatSliderScript>();
    slider.materialToSlide = material;
    Frames(10);
    // The test sets no speed, so the 2 has to match the slider's default. The step is scaled by
    // the physics step although it is applied once a frame; with a physics step of 0.02 s it would
    // be -0.002 a frame and -0.02 after ten.
    const float perFrame = 2 * -0.05f * world.time().fixedDeltaTime;
    EXPECT_NEAR(material->mainTextureOffset.x, 10 * perFrame, 1e-5f) << "from 0 at the first frame";
    EXPECT_FLOAT_EQ(material->mainTextureOffset.y, 0);
}

}  // namespace
}  // namespace sup::effects_test
