/*
 * Checks how UI elements are named, looked up and listed, and how the hierarchy is turned into a
 * flat list of draw commands. Indexed names are built and parsed, then used to find objects across
 * the world. The listing and the draw list both walk the canvases and leave out inactive and fully
 * transparent elements, whereas the lookup by name returns inactive ones too. Expected rectangles
 * are in screen pixels with y growing downwards, while elements are placed relative to the canvas
 * centre with y growing upwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCommands.h"

using namespace sup;
using namespace sup::test;

TEST(ElementNames, IndexedNamesRoundTrip) {
    EXPECT_EQ(IndexedName("cards", 3), "cards[3]");
    struct Case {
        const char* name;
        bool ok;
        const char* base;
        int index;
    };
    // The last bracket pair alone is the index, so "a[b][12]" splits into "a[b]" and 12. An empty,
    // negative or partly numeric index is refused, as are an empty base and a number too large for
    // an int.
    const Case cases[] = {
        {"cards[3]", true, "cards", 3}, {"a[b][12]", true, "a[b]", 12},
        {"cards", false, "", 0},        {"cards[]", false, "", 0},
        {"cards[-1]", false, "", 0},    {"cards[1x]", false, "", 0},
        {"[4]", false, "", 0},          {"cards[99999999999]", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string base;
        int index = -1;
        EXPECT_EQ(ParseIndexedName(c.name, base, index), c.ok);
        // Outputs are compared only after a successful parse; what a failed one leaves in them is
        // not part of the check.
        if (c.ok) {
            EXPECT_EQ(base, c.base);
            EXPECT_EQ(index, c.index);
        }
    }
}

TEST_F(UiFixture, FindElementByNameOrPathActiveOrNot) {
    GameObject& canvas = MakeCanvas("marketPlace");
    // It exists before the card of that name does, so the lookup has to tell elements from other
    // objects and cannot just take the first match.
    world.CreateObject("cards[1]");  // a scene object of the same name, not a UI element
    GameObject* cards[3];
    for (int i = 0; i < 3; ++i) {
        cards[i] = &Element(IndexedName("cards", i), canvas);
        Element("price", *cards[i]);
    }
    cards[1]->SetActive(false);
    EXPECT_EQ(FindElement(world, "cards[1]"), cards[1]);
    EXPECT_EQ(FindElement(world, "cards[2]/price"), cards[2]->FindChild("price"));
    // All three cards have a "price"; a bare name gives the first in the hierarchy, and a path is
    // needed to reach another.
    EXPECT_EQ(FindElement(world, "price"), cards[0]->FindChild("price"));
    EXPECT_EQ(FindElement(world, "cards[7]"), nullptr);
    EXPECT_EQ(FindElement(world, "cards[0]/nothing"), nullptr);
    EXPECT_EQ(FindElement(world, ""), nullptr);
}

TEST_F(UiFixture, ListVisibleElementsDescribesWhatIsOnScreen) {
    GameObject& canvas = MakeCanvas("hud");
    Button& pay = MakeButton("payButton", canvas, {0, -200});
    GameObject& label = Element("label", pay.gameObject(), {}, {200, 100});
    label.AddComponent<Text>().text = "Pay <sprite=0> 40";
    // The label no longer takes touches, yet it is still listed and still supplies the button's
    // text.
    label.GetComponent<Text>()->raycastTarget = false;
    GameObject& cash = Element("cashText", canvas, {0, 400});
    cash.AddComponent<Text>().text = "120";
    ImageElement("rpFillerImage", canvas, {300, 400});
    ImageElement("musicSlider", canvas, {-300, 0}).AddComponent<Slider>();
    GameObject& hidden = ImageElement("pausePanel", canvas);
    hidden.SetActive(false);
    // The object stays active, but at alpha 0 nothing of it can be seen, so it is left out.
    ImageElement("faded", canvas).AddComponent<CanvasGroup>().SetAlpha(0);
    ImageElement("offscreen", canvas, {3000, 0});
    GameObject& locked = Element("locked", canvas, {0, 200});
    // The button below has no group of its own; it is reported as not interactable because of this
    // parent.
    locked.AddComponent<CanvasGroup>().interactable = false;
    MakeButton("lockedButton", locked);

    const std::vector<ElementInfo> list = ListVisibleElements(world);
    std::vector<std::string> names;
    for (const auto& e : list) names.push_back(e.name);
    // A parent comes before its children, and siblings keep the order in which they were created.
    EXPECT_EQ(names,
              (std::vector<std::string>{"hud", "payButton", "label", "cashText", "rpFillerImage",
                                        "musicSlider", "locked", "lockedButton"}));
    // Returns an empty record when the name is absent, so a missing element shows up as failed
    // expectations and the test carries on.
    auto find = [&](const std::string& name) {
        for (const auto& e : list)
            if (e.name == name) return e;
        return ElementInfo{};
    };
    const ElementInfo button = find("payButton");
    EXPECT_EQ(button.kind, ElementKind::Button);
    EXPECT_EQ(button.text, "Pay <sprite=0> 40");
    EXPECT_TRUE(button.interactable);
    // The button is 200 below the canvas centre, at (960, 740) on the screen, so its 200 x 100
    // rectangle starts at (860, 690).
    ExpectRectNear(button.screenRect, {860, 690, 200, 100});
    EXPECT_EQ(find("label").path, "hud/payButton/label");
    EXPECT_EQ(find("cashText").kind, ElementKind::Text);
    EXPECT_EQ(find("rpFillerImage").kind, ElementKind::Image);
    // This object carries an Image as well; the control decides the kind.
    EXPECT_EQ(find("musicSlider").kind, ElementKind::Slider);
    EXPECT_EQ(find("hud").kind, ElementKind::Panel);
    EXPECT_FALSE(find("lockedButton").interactable);
    EXPECT_STREQ(ToString(ElementKind::Scroll), "scroll");
}

namespace {

// Reduces the commands to short strings, so that order and clip nesting can be compared in one
// expectation. Whatever is not an image, a text or a clip push comes out as "unclip", which would
// also be the case for a newly added command type.
std::vector<std::string> Describe(const UiCommands& list) {
    std::vector<std::string> out;
    for (const auto& cmd : list.commands) {
        if (const auto* i = std::get_if<UiImageCommand>(&cmd))
            out.push_back("image " + i->element);
        else if (const auto* t = std::get_if<UiTextCommand>(&cmd))
            out.push_back("text " + t->element);
        else if (std::holds_alternative<UiClipPush>(cmd))
            out.push_back("clip");
        else
            out.push_back("unclip");
    }
    return out;
}

}  // namespace

TEST_F(UiFixture, DrawListFollowsTheDrawingOrderAndSkipsHiddenPanels) {
    // Created first but sorted at 5, so it has to come out last: canvas order outweighs creation
    // order.
    GameObject& top = MakeCanvas("top", 5);
    ImageElement("alertPanel", top);
    GameObject& screen = MakeCanvas("screen", 0);
    ImageElement("background", screen);
    GameObject& view = ImageElement("scrollView", screen, {}, {400, 300});
    // The view's own image comes before the clip, and the content's subtree lies between push and
    // pop. The content object has nothing to draw itself and so gets no entry.
    view.AddComponent<ScrollView>().content = RectOf(Element("content", view));
    ImageElement("card", *view.FindChild("content"));
    GameObject& pause = ImageElement("pausePanel", screen);
    ImageElement("resume", pause);
    // "resume" is still active in itself but disappears with its parent.
    pause.SetActive(false);
    GameObject& label = Element("levelUpText", screen);
    label.AddComponent<Text>().text = "Level <b>2</b>";

    EXPECT_EQ(
        Describe(BuildUiCommands(world)),
        (std::vector<std::string>{"image background", "image scrollView", "clip", "image card",
                                  "unclip", "text levelUpText", "image alertPanel"}));
}

TEST_F(UiFixture, DrawCommandsCarryColourFillAndPixels) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& panel = Element("panel", canvas, {}, {400, 400});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& bar = ImageElement("levelUpFiller", panel, {0, 0}, {300, 20});
    auto& image = *bar.GetComponent<Image>();
    image.color = {1, 0, 0, 0.8f};
    image.type = Image::Type::Filled;
    image.SetFillAmount(1.7f);
    image.cornerRadius = 10;
    // Doubling 300 x 20 about the centre (960, 540) gives 600 x 40 from (660, 520) to (1260, 560).
    // The corner radius scales as well, from 10 to 20.
    RectOf(bar).SetLocalScale({2, 2});
    GameObject& label = Element("label", panel, {}, {300, 50});
    auto& text = label.AddComponent<Text>();
    text.text = "Get <sprite=0> 50";
    text.fontSize = 30;

    const UiCommands list = BuildUiCommands(world);
    ASSERT_EQ(list.commands.size(), 2u);
    const auto& img = std::get<UiImageCommand>(list.commands[0]);
    // The group's alpha multiplies the colour's own: 0.8 * 0.5 = 0.4. The text runs below are
    // dimmed by the same 0.5.
    EXPECT_FLOAT_EQ(img.color.a, 0.4f);
    EXPECT_EQ(img.fillAmount, 1.0f);
    EXPECT_EQ(img.type, Image::Type::Filled);
    EXPECT_FLOAT_EQ(img.cornerRadius, 20);
    ExpectRectNear(img.bounds, {660, 520, 600, 40});
    EXPECT_EQ(img.quad[0], (Vec2{660, 520})) << "top-left first";
    EXPECT_EQ(img.quad[2], (Vec2{1260, 560}));
    const auto& txt = std::get<UiTextCommand>(list.commands[1]);
    // The sprite tag cuts the string into three runs: the text before it, the sprite and the text
    // after it.
    ASSERT_EQ(txt.runs.size(), 3u);
    EXPECT_EQ(txt.runs[1].sprite, 0);
    EXPECT_FLOAT_EQ(txt.runs[0].size, 30);
    EXPECT_FLOAT_EQ(txt.runs[0].color.a, 0.5f);

    panel.GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_TRUE(BuildUiCommands(world).commands.empty()) << "a faded-out panel draws nothing";
}
