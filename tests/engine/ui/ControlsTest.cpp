/*
 * Checks sliders and scroll views on a canvas whose centre is at pixel (960, 540), driving them
 * both by setters and by simulated pointer events. Each fixture builds its control through member
 * initialisers that run in declaration order, because each one uses those above it. Screen y grows
 * downwards while anchored y grows upwards, so a finger moving to a smaller y raises the content's
 * anchored y. Within a test the steps build on one another, starting from the value or offset the
 * previous step left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

using namespace sup;
using namespace sup::test;

namespace {

// Records the notified values in `changes`, so a test can check their order and also that none was
// sent. The listener captures `this`, so the fixture must not be copied or moved.
struct SliderFixture : UiFixture {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& object = ImageElement("musicSlider", canvas, {}, {400, 40});
    Slider& slider = object.AddComponent<Slider>();
    std::vector<float> changes;
    SliderFixture() {
        slider.onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    // A screen point a fraction along the slider, left to right.
    static Vec2 Along(float t) { return {760 + 400 * t, 540}; }
};

}  // namespace

TEST_F(SliderFixture, ValueIsClampedAndChangesAreReportedOnce) {
    // 15 clamps to 10 and is reported, the second 10 is no change, and -3 clamps to 0 and is
    // reported. The silent 5 makes SetValue(5) no change either, and NAN leaves the value alone.
    slider.SetRange(0, 10);
    slider.SetValue(15);
    slider.SetValue(10);
    slider.SetValue(-3);
    slider.SetValueWithoutNotify(5);
    slider.SetValue(5);
    slider.SetValue(NAN);
    EXPECT_EQ(changes, (std::vector<float>{10, 0}));
    EXPECT_EQ(slider.value(), 5);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);

    slider.SetWholeNumbers(true);
    slider.SetValue(2.4f);
    EXPECT_EQ(slider.value(), 2);
    slider.SetRange(8, 4);  // swapped, and the value moves into the range
    EXPECT_EQ(slider.minValue(), 4);
    EXPECT_EQ(slider.maxValue(), 8);
    EXPECT_EQ(slider.value(), 4);
    // Being pulled from 2 up to the new minimum counts as a change, so listeners hear of it.
    EXPECT_EQ(changes.back(), 4);
}

TEST_F(SliderFixture, PointerSetsTheValueAlongTheRect) {
    slider.SetRange(0, 1);
    // The slider is 400 wide around x 960, so it starts at 760 and this press lands at 860, a
    // quarter of the way along.
    events.PointerDown(Along(0.25f));
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4);
    events.PointerMove(Along(0.3f));  // no threshold: sliders follow the finger at once
    EXPECT_NEAR(slider.value(), 0.3f, 1e-4);
    events.PointerMove(Along(1.5f));
    EXPECT_EQ(slider.value(), 1.0f);
    events.PointerUp(Along(1.5f));

    // Reversing mirrors the mapping, 1 - 0.25 = 0.75, but leaves the stored value at 1. If the
    // locked slider below did react, it would read 0.9.
    slider.direction = Slider::Direction::RightToLeft;
    EXPECT_NEAR(slider.ValueAtScreenPoint(Along(0.25f)), 0.75f, 1e-4);
    slider.SetInteractable(false);
    events.PointerDown(Along(0.1f));
    events.PointerUp(Along(0.1f));
    EXPECT_EQ(slider.value(), 1.0f) << "a locked slider does not move";
}

TEST_F(SliderFixture, FillAndHandleShowTheValue) {
    GameObject& fill = Element("fill", object);
    GameObject& handle = Element("handle", object, {}, {20, 20});
    // The slider positions its parts through their anchors, which take the normalized value as x,
    // so no pixel sizes are involved.
    slider.fillRect = RectOf(fill);
    slider.handleRect = RectOf(handle);
    slider.SetValue(0.4f);
    EXPECT_EQ(RectOf(fill).anchorMax(), (Vec2{0.4f, 1}));
    EXPECT_EQ(RectOf(handle).anchorMin(), (Vec2{0.4f, 0}));
}

namespace {

// A 400 x 300 view over a 400 x 1000 column of content, top edges aligned.
struct ScrollFixture : UiFixture {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& view = ImageElement("shelfScrollRect", canvas, {}, {400, 300});
    ScrollView& scroll = view.AddComponent<ScrollView>();
    GameObject& contentObject = Element("content", view);
    RectTransform& content = RectOf(contentObject);
    ScrollFixture() {
        // With the content pinned to the view's top edge and its pivot on top, anchored y is the
        // distance scrolled: 0 at the top, 1000 - 300 = 700 at the bottom.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 1000});
        content.SetAnchoredPosition({0, 0});
        scroll.content = content;
        scroll.horizontal = false;
    }
    // A card centred on the content, `fromTop` units below the content's top edge.
    Button& Card(const std::string& name, float fromTop) {
        Button& card = MakeButton(name, contentObject, {}, {300, 100});
        RectOf(card.gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
        RectOf(card.gameObject()).SetAnchoredPosition({0, -fromTop});
        return card;
    }
    // Callers start inside the view, which spans x 760 to 1160 and y 390 to 690; the end point may
    // lie far outside it.
    void Drag(Vec2 from, Vec2 to) {
        events.PointerDown(from);
        events.PointerMove(from + (to - from) * 0.5f);
        events.PointerMove(to);
        events.PointerUp(to);
    }
};

}  // namespace

TEST_F(ScrollFixture, DragScrollsAndClampsAtTheEnds) {
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4) << "starts at the top";
    Drag({960, 600}, {960, 400});  // finger up 200 px: content moves up
    EXPECT_NEAR(content.anchoredPosition().y, 200, 1e-3);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1 - 200.0f / 700, 1e-4);

    // 2000 px more from offset 200 would reach 2200, so the offset stops at 700.
    Drag({960, 600}, {960, -1400});
    EXPECT_NEAR(content.anchoredPosition().y, 700, 1e-3) << "clamped at the bottom";
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4);
    Drag({960, 400}, {960, 2400});
    EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3) << "clamped at the top";

    Drag({900, 500}, {500, 500});
    EXPECT_NEAR(content.anchoredPosition().x, 0, 1e-3) << "horizontal scrolling is off";
}

TEST_F(ScrollFixture, NormalizedPositionIsClampedAndDisabledScrollDoesNotMove) {
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.anchoredPosition().y, 350, 1e-3);
    scroll.SetVerticalNormalizedPosition(-2);
    EXPECT_NEAR(content.anchoredPosition().y, 700, 1e-3);
    // ScrollBy returns the distance really moved: from 700 back to 600, then just the remaining
    // 100 of the 5000 asked for.
    EXPECT_NEAR(scroll.ScrollBy({0, -100}).y, -100, 1e-3);
    EXPECT_NEAR(scroll.ScrollBy({0, 5000}).y, 100, 1e-3) << "only as far as the end";

    scroll.SetEnabled(false);
    const float before = content.anchoredPosition().y;
    Drag({960, 600}, {960, 400});
    EXPECT_EQ(content.anchoredPosition().y, before);
}

TEST_F(ScrollFixture, ContentThatFitsDoesNotScroll) {
    // 200 of content in a view of 300 gives no scroll range, so position 0 and position 1 are the
    // same place.
    content.SetSizeDelta({0, 200});
    Drag({960, 600}, {960, 400});
    EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3);
}

TEST_F(ScrollFixture, DragOverAButtonScrollsInsteadOfClicking) {
    Button& card = Card("cards[0]", 100);
    int clicks = 0;
    card.onClick.AddListener([&] { ++clicks; });
    const Vec2 at = Centre(card.gameObject());
    // The card travels with the content, its centre going from y 490 to 390, so the tap below has
    // to compute the centre again.
    Drag(at, at - Vec2{0, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content.anchoredPosition().y, 100, 1e-3);
    Tap(Centre(card.gameObject()));
    EXPECT_EQ(clicks, 1) << "a tap without a drag still clicks";
}

TEST_F(ScrollFixture, ViewportClipsTouchesAndPresses) {
    Button& card = Card("cards[5]", 500);  // below the view's bottom edge, still on screen
    EXPECT_NE(events.HitTest(Centre(card.gameObject())), &card.gameObject());
    EXPECT_EQ(events.Press(card.gameObject()).reason, "clipped by shelfScrollRect");
    // Scrolling by 350 lifts the card's centre from y 890 to 540, the middle of the view.
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(events.Press(card.gameObject()).pressed);
}
