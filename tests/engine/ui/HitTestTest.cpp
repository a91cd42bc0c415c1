/*
 * Checks which element receives a touch, whether a press on it takes effect, and what reason is
 * given when it does not. Hit testing follows drawing order backwards: the topmost element that
 * accepts touches wins, where canvas sorting comes first and sibling order second. The element hit
 * need not be the one that reacts, since a label hands the touch to its button, and a locked
 * button is hit without clicking. The tests read `events.HitTest` for the target, `events.Press`
 * for the outcome and its reason, and click counters for the effect.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace sup;
using namespace sup::test;

namespace {

// The tutorial's picture: two buttons on a screen canvas, a dimming overlay drawn over them,
// and one button lifted above the overlay by a nested canvas that overrides the sorting.
struct OverlayFixture : UiFixture {
    GameObject& screen = MakeCanvas("screen", 0);
    Button& market = MakeButton("marketPlaceButton", screen, {-400, 0});
    Button& shop = MakeButton("storeButton", screen, {400, 0});
    // Must be created after both buttons: as a later sibling it draws over them, and that is what
    // covers the market button.
    GameObject& overlay = Overlay("overlay", screen);
    // Sits on the button itself, so sorting it apart from the screen canvas moves this button and
    // leaves the other where it is.
    Canvas& shopCanvas = shop.gameObject().AddComponent<Canvas>();
    int marketClicks = 0, shopClicks = 0;

    OverlayFixture() {
        market.onClick.AddListener([this] { ++marketClicks; });
        shop.onClick.AddListener([this] { ++shopClicks; });
        Lift(4);
    }
    // Sets both fields because the order counts only with the override on; tests also call it to
    // turn the override back on.
    void Lift(int order) {
        shopCanvas.overrideSorting = true;
        shopCanvas.sortingOrder = order;
    }
};

}  // namespace

TEST_F(OverlayFixture, LiftedButtonIsPressedAndTheOneBelowTheOverlayIsNot) {
    EXPECT_EQ(events.HitTest(Centre(shop.gameObject())), &shop.gameObject());
    EXPECT_EQ(events.HitTest(Centre(market.gameObject())), &overlay);

    EXPECT_TRUE(events.Press(shop.gameObject()).pressed);
    // A refused press names the element in the way and raises no click, as the counters below
    // confirm.
    const PressResult covered = events.Press(market.gameObject());
    EXPECT_FALSE(covered.pressed);
    EXPECT_EQ(covered.reason, "covered by overlay");
    EXPECT_EQ(shopClicks, 1);
    EXPECT_EQ(marketClicks, 0);
}

TEST_F(OverlayFixture, DroppingTheCanvasPutsTheButtonBackUnderTheOverlay) {
    // The order is still 4 at this point, yet the button drops back to its sibling place under the
    // overlay.
    shopCanvas.overrideSorting = false;  // sortingOrder is ignored without the override
    EXPECT_EQ(events.Press(shop.gameObject()).reason, "covered by overlay");
    Lift(-1);  // below the screen canvas
    EXPECT_EQ(events.Press(shop.gameObject()).reason, "covered by overlay");
    // One above the screen canvas's 0 is enough; the overlay belongs to that canvas and shares its
    // order.
    Lift(1);
    EXPECT_TRUE(events.Press(shop.gameObject()).pressed);
}

TEST_F(OverlayFixture, OverlayThatLetsTouchesThroughCoversNothing) {
    // Each case takes the overlay out of hit testing by a different route: the object, the image's
    // raycast flag, the image component or a group on the object.
    struct Case {
        const char* name;
        std::function<void(OverlayFixture&)> change;
    };
    const Case cases[] = {
        {"hidden", [](OverlayFixture& f) { f.overlay.SetActive(false); }},
        {"not_a_raycast_target",
         [](OverlayFixture& f) { f.overlay.GetComponent<Image>()->raycastTarget = false; }},
        {"image_disabled",
         [](OverlayFixture& f) { f.overlay.GetComponent<Image>()->SetEnabled(false); }},
        {"group_not_blocking",
         [](OverlayFixture& f) { f.overlay.AddComponent<CanvasGroup>().blocksRaycasts = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one overlay, so the previous change is undone first; if it lingered, a
        // later case could pass without its own change having any effect. Only the last case adds
        // a group, hence the null check.
        overlay.SetActive(true);
        overlay.GetComponent<Image>()->raycastTarget = true;
        overlay.GetComponent<Image>()->SetEnabled(true);
        if (auto* g = overlay.GetComponent<CanvasGroup>()) world.Destroy(*g);
        world.Tick(1.0f / 60);
        marketClicks = 0;
        c.change(*this);
        EXPECT_EQ(events.HitTest(Centre(market.gameObject())), &market.gameObject());
        EXPECT_TRUE(events.Press(market.gameObject()).pressed);
        EXPECT_EQ(marketClicks, 1);
    }
}

TEST_F(UiFixture, DrawingOrderDecidesWhatIsHit) {
    GameObject& low = MakeCanvas("low", 0);
    GameObject& high = MakeCanvas("high", 1);
    GameObject& under = ImageElement("under", low, {}, {300, 300});
    GameObject& over = ImageElement("over", high, {}, {300, 300});
    EXPECT_EQ(events.HitTest({960, 540}), &over);
    // With `high` at -1, the canvas at 0 is now the one on top, though neither was rebuilt.
    high.GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(events.HitTest({960, 540}), &under);

    // Later siblings draw on top.
    GameObject& later = ImageElement("later", low, {50, 0}, {300, 300});
    EXPECT_EQ(events.HitTest({960, 540}), &later);
    // x 840 is inside `under`, which spans 810 to 1110, but to the left of `later`, which starts
    // at 860.
    EXPECT_EQ(events.HitTest({960 - 120, 540}), &under);

    low.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(events.HitTest({960, 540}), &over) << "a disabled canvas shows and catches nothing";
    // No image lies at this corner, and an empty stretch of canvas does not count as UI.
    EXPECT_FALSE(events.IsPointerOverUI({10, 10}));
    EXPECT_TRUE(events.IsPointerOverUI({960, 540}));
}

TEST_F(UiFixture, LabelOnAButtonPassesTheTouchToTheButton) {
    GameObject& canvas = MakeCanvas("canvas");
    Button& button = MakeButton("pay", canvas);
    GameObject& label = Element("label", button.gameObject(), {}, {200, 100});
    label.AddComponent<Text>().text = "Pay";
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // The hit test reports the label itself; passing the touch up to the button is a separate
    // step.
    EXPECT_EQ(events.HitTest({960, 540}), &label);
    Tap({960, 540});
    EXPECT_TRUE(events.Press(label).pressed) << "pressing the label presses its button";
    // One click comes from the tap and one from the press on the label.
    EXPECT_EQ(clicks, 2);
}

namespace {

struct GroupCase {
    const char* name;
    float parentAlpha;
    bool parentInteractable;
    bool parentBlocks;
    bool childIgnoresParents;
    float expectedAlpha;
    bool expectedInteractable;
    bool expectedBlocks;
};

// The flags combine as a logical AND, so one false parent is enough to switch the button off. In
// the last row the parent turns everything off and the child still gets its own values.
const GroupCase kGroupCases[] = {
    {"alphas_multiply", 0.5f, true, true, false, 0.25f, true, true},
    {"parent_not_interactable", 1, false, true, false, 0.5f, false, true},
    {"parent_not_blocking", 1, true, false, false, 0.5f, true, false},
    {"child_ignores_parents", 0.2f, false, false, true, 0.5f, true, true},
};

class GroupPropagation : public UiFixture, public ::testing::WithParamInterface<GroupCase> {};

}  // namespace

TEST_P(GroupPropagation, EffectiveValuesCombineDownTheHierarchy) {
    const GroupCase& c = GetParam();
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& panel = Element("panel", canvas, {}, {600, 600});
    auto& parentGroup = panel.AddComponent<CanvasGroup>();
    parentGroup.SetAlpha(c.parentAlpha);
    parentGroup.interactable = c.parentInteractable;
    parentGroup.blocksRaycasts = c.parentBlocks;
    GameObject& inner = Element("inner", panel, {}, {600, 600});
    auto& childGroup = inner.AddComponent<CanvasGroup>();
    childGroup.SetAlpha(0.5f);
    childGroup.ignoreParentGroups = c.childIgnoresParents;
    Button& button = MakeButton("button", inner);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    // The button has no group of its own, so this value comes entirely from its ancestors.
    const CanvasGroup::Effect effect = CanvasGroup::EffectOn(button.gameObject());
    EXPECT_FLOAT_EQ(effect.alpha, c.expectedAlpha);
    EXPECT_EQ(effect.interactable, c.expectedInteractable);
    EXPECT_EQ(effect.blocksRaycasts, c.expectedBlocks);
    EXPECT_EQ(button.IsInteractable(), c.expectedInteractable);
    // Only `blocksRaycasts` decides the hit. A button that is not interactable still catches the
    // touch, it just does not click.
    EXPECT_EQ(events.HitTest({960, 540}) == &button.gameObject(), c.expectedBlocks);

    Tap({960, 540});
    // A click needs both flags: the touch must reach the button, and the button must be willing to
    // react.
    EXPECT_EQ(clicks, c.expectedInteractable && c.expectedBlocks ? 1 : 0);
}

// The case name becomes part of the test name, so GoogleTest requires it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GroupPropagation, ::testing::ValuesIn(kGroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, ButtonClicksOnlyOnDownAndUpOverIt) {
    GameObject& canvas = MakeCanvas("canvas");
    Button& button = MakeButton("button", canvas);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    const Vec2 on{960, 540}, off{100, 100};

    events.PointerDown(on);
    EXPECT_EQ(button.state(), Button::State::Pressed);
    EXPECT_EQ(button.GetComponent<Image>()->tint, button.tints.pressed);
    events.PointerUp(on);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.state(), Button::State::Normal);

    // The press begins on the button but the release decides, so sliding off cancels the click.
    // The next block shows the reverse: sliding on does not start one.
    events.PointerDown(on);
    events.PointerMove(off);
    events.PointerUp(off);
    EXPECT_EQ(clicks, 1) << "released elsewhere";

    events.PointerDown(off);
    events.PointerMove(on);
    events.PointerUp(on);
    EXPECT_EQ(clicks, 1) << "pressed elsewhere";

    button.SetInteractable(false);
    EXPECT_EQ(button.GetComponent<Image>()->tint, button.tints.disabled);
    Tap(on);
    // Calling Click directly respects the lock as well, so the counter stays at 1 after both
    // attempts.
    button.Click();
    EXPECT_EQ(clicks, 1) << "not interactable";
    EXPECT_EQ(events.HitTest(on), &button.gameObject()) << "but it still takes the touch";
}

TEST_F(UiFixture, PointersAreTrackedOneByOne) {
    GameObject& canvas = MakeCanvas("canvas");
    Button& left = MakeButton("left", canvas, {-500, 0});
    Button& right = MakeButton("right", canvas, {500, 0});
    int l = 0, r = 0;
    left.onClick.AddListener([&] { ++l; });
    right.onClick.AddListener([&] { ++r; });
    // Two fingers overlap in time and lift in the reverse order. A single shared "pressed" slot
    // would lose the left button's press when the right one goes down.
    events.PointerDown(Centre(left.gameObject()), 1);
    events.PointerDown(Centre(right.gameObject()), 2);
    EXPECT_TRUE(events.IsPointerHeldByUI(1));
    events.PointerUp(Centre(right.gameObject()), 2);
    events.PointerUp(Centre(left.gameObject()), 1);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(r, 1);
    events.PointerDown({5, 5}, 3);
    EXPECT_FALSE(events.IsPointerHeldByUI(3)) << "a touch on the world, not the UI";
}

TEST_F(OverlayFixture, PressSaysWhyNot) {
    // Sorted above the overlay's 0 and the lifted button's 4, so nothing here is refused as
    // covered and each element shows its own reason.
    GameObject& other = MakeCanvas("other", 10);
    Button& hidden = MakeButton("hidden", other, {0, 300});
    hidden.gameObject().SetActive(false);
    Button& offscreen = MakeButton("offscreen", other, {2000, 0});
    Button& locked = MakeButton("locked", other, {0, -300});
    locked.SetInteractable(false);
    GameObject& picture = ImageElement("picture", other, {-600, 300});
    GameObject& loose = world.CreateObject("loose");
    // It has a rectangle but no canvas above it, which is what separates this case from the
    // others.
    loose.AddComponent<RectTransform>();

    struct Case {
        GameObject* element;
        bool pressed;
        std::string reason;
    };
    const Case cases[] = {
        {&shop.gameObject(), true, ""},
        {&market.gameObject(), false, "covered by overlay"},
        {&hidden.gameObject(), false, "inactive"},
        {&offscreen.gameObject(), false, "outside the screen"},
        {&locked.gameObject(), false, "not interactable"},
        {&picture, false, "nothing to press"},
        {&loose, false, "not on a canvas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element->name());
        const PressResult result = events.Press(*c.element);
        EXPECT_EQ(result.pressed, c.pressed);
        EXPECT_EQ(result.reason, c.reason);
    }
    // Only the first row was allowed to press, and it clicked exactly once.
    EXPECT_EQ(shopClicks, 1);
    other.GetComponent<Canvas>()->SetEnabled(false);
    // This button gave "not interactable" a moment ago; the disabled canvas is reported in
    // preference to the lock.
    EXPECT_EQ(events.Press(locked.gameObject()).reason, "inactive");
}
