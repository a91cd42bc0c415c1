// The cash burst: icons launched a tenth of a second apart fly to the corner and go, while the
// cash box's icon pulses until the stop at 2.5 s lets its cycle end.

#include <string>

#include "EffectsFixture.h"
#include "effects/ImageMover.h"
#include "platform/ui/Image.h"

namespace sup::effects_test {
namespace {

// Members are initialised in declaration order, so the canvas must come before the box that hangs
// from it, and the holder before the mover it carries. Element hides what it makes, which is why
// SetUp switches the canvas and the box on.
class CashBurst : public EffectsWorld {
  protected:
    void SetUp() override {
        // Icons and Flying recognise an icon by the tag set here; without it both would count
        // nothing.
        world.RegisterTemplate("cashIcon", [](GameObject& root) {
            root.AddComponent<RectTransform>();
            root.AddComponent<Image>();
            root.SetTag(ImageMover::kCashTag);
        });
        canvas.GetComponent<RectTransform>()->SetSizeDelta({1920, 1080});
        canvas.SetActive(true);
        box.SetActive(true);
        mover.imagePrefab = "cashIcon";
        mover.canvas = Rect(canvas);
        mover.rootParent = canvas;
        mover.cashImageInCashBox = Rect(box);
        mover.offsetVector = {160, 60};
        // Ten spawn points run from x = -200 to x = 160. All lie at y = 0, the height that Flying
        // measures against.
        for (int i = 0; i < mover.imageCount; ++i) {
            GameObject& spawn = Element("spawn" + std::to_string(i), {-200.0f + 40 * i, 0}, &canvas);
            mover.ImageSpawnpositions.emplace_back(Rect(spawn));
        }
    }
    // A destroyed icon may still be listed among the canvas's children, so its flag is checked as
    // well as its tag.
    int Icons() const {
        int count = 0;
        for (const GameObject* child : canvas.children())
            if (child->CompareTag(ImageMover::kCashTag) && !child->IsDestroyed()) ++count;
        return count;
    }
    // Icons that have left their spawn point.
    int Flying() const {
        int count = 0;
        for (const GameObject* child : canvas.children()) {
            if (!child->CompareTag(ImageMover::kCashTag) || child->IsDestroyed()) continue;
            const Vec2 at = child->GetComponent<RectTransform>()->anchoredPosition();
            // An outward flight climbs from y = 0 to y = 480, so height alone tells a launched
            // icon from a waiting one.
            if (at.y > 0.01f) ++count;
        }
        return count;
    }

    GameObject& canvas = Element("canvas");
    GameObject& box = Element("cashIconInBox", {}, &canvas);
    GameObject& holder = [this]() -> GameObject& {
        GameObject& o = world.CreateObject("imageMover");
        return o;
    }();
    ImageMover& mover = holder.AddComponent<ImageMover>();
};

TEST_F(CashBurst, IconsLeaveATenthApartAndAllArriveByOnePointNine) {
    mover.SpawnAndMoveCashFromCenterToTopRight();
    EXPECT_EQ(mover.targetVector, (Vec2{960 - 160, 540 - 60}));
    EXPECT_EQ(Icons(), 10);
    // Icon i leaves at 0.1 * i seconds, so icons 0 to 8 are under way at 0.85 s. A flight takes
    // one second: icon 8 lands at 1.8 s and icon 9 at 1.9 s, either side of the check at 1.85 s.
    Seconds(0.85f);
    EXPECT_EQ(Flying(), 9) << "the last icon waits until 0.9 s";
    Seconds(0.1f);
    EXPECT_EQ(Flying(), 10);
    Seconds(0.9f);
    EXPECT_EQ(Icons(), 1) << "the last is still on its way at 1.85 s";
    Seconds(0.1f);
    EXPECT_EQ(Icons(), 0);
}

TEST_F(CashBurst, TheBoxPulsesFromSevenTenthsAndEndsWithTheCycleRunningAtTwoAndAHalf) {
    mover.SpawnAndMoveCashFromCenterToTopRight();
    Seconds(0.65f);
    EXPECT_FLOAT_EQ(ScaleX(box), 1) << "not yet";
    // The samples run from 0.65 s to 2.55 s, so they take in both the start of the pulse and its
    // stop.
    const std::vector<float> pulse = Sample(1.9f, [&] { return ScaleX(box); });
    EXPECT_NEAR(Max(pulse), 1.6f, 0.01f);
    EXPECT_NEAR(Min(pulse), 1.0f, 0.01f);
    EXPECT_TRUE(mover.pulseEnding()) << "stopped at 2.5 s";
    Seconds(0.7f);
    const float rest = ScaleX(box);
    EXPECT_NEAR(rest, 1.0f, 0.01f) << "the cycle ran to its end";
    Seconds(1);
    EXPECT_FLOAT_EQ(ScaleX(box), rest);
}

TEST_F(CashBurst, TheFirstOfTwoBurstsStopsThePulseOfBoth) {
    mover.SpawnAndMoveCashFromCenterToTopRight();
    Seconds(1);
    mover.SpawnAndMoveCashFromCenterToTopRight();
    // This reaches 3.2 s. The second burst began at 1 s, so its own stop is due at 3.5 s, inside
    // the 0.6 s that follow.
    Seconds(1.5f + 0.7f);  // past the first stop and the cycles running then
    const float rest = ScaleX(box);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(ScaleX(box), rest) << "both pulses ended before the second stop";
    Seconds(1);
    EXPECT_EQ(Icons(), 0) << "no icon is left where a cut flight stopped";
}

TEST_F(CashBurst, TheReverseBurstFliesFromTheCornerToTheCentre) {
    mover.SpawnAndMoveCashFromTopRightToCenterOFScreen();
    EXPECT_EQ(Icons(), 10);
    Seconds(0.1f);
    EXPECT_EQ(Flying(), 10) << "all start at the corner";
    // At 3.7 s the ninth icon, which left at 1.6 s, has landed after its two seconds of flight.
    Seconds(3.6f);
    EXPECT_EQ(Icons(), 1) << "the last left at 1.8 s and lands at 3.8 s";
    Seconds(0.3f);
    EXPECT_EQ(Icons(), 0);
}

TEST_F(CashBurst, ClearingRemovesOnlyTheCashIcons) {
    mover.SpawnAndMoveCashFromCenterToTopRight();
    mover.CheckAndDeletePreviousChilds();
    Frames(1);
    EXPECT_EQ(Icons(), 0);
    // The box is a child of the same canvas but has no cash tag, so the clearing must go by tag
    // and not by parent.
    EXPECT_FALSE(box.IsDestroyed());
}

}  // namespace
}  // namespace sup::effects_test
