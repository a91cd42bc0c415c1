/*
 * Gives UI tests a world whose screen is 1920 x 1080, plus builders for canvases, elements, images
 * and buttons. The builders stack: a button is made from an image element, which is made from a
 * plain element under a given parent. World owns what they create, so tests hold references for as
 * long as the fixture lives. Positions passed to the builders are y up from the parent's centre,
 * while Centre() and Tap() work in screen pixels, y down.
 */
#pragma once
// A world with a 1920 x 1080 screen, an event system and helpers to build small UI trees.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"

namespace sup::test {

struct UiFixture : ::testing::Test {
    // Must stay the first member: the ones below are initialised from it in declaration order.
    World world;
    GameObject& systemObject = world.CreateObject("EventSystem");
    UiSystem& ui = systemObject.AddComponent<UiSystem>();
    EventSystem& events = systemObject.AddComponent<EventSystem>();

    UiFixture() { ui.SetScreen({1920, 1080}); }

    GameObject& MakeCanvas(const std::string& name, int order = 0) {
        GameObject& o = CreateElement(world, name);
        o.AddComponent<Canvas>().sortingOrder = order;
        return o;
    }
    // Anchored at the parent's centre; `pos` is the anchored position of the element's centre.
    GameObject& Element(const std::string& name, GameObject& parent, Vec2 pos = {},
                        Vec2 size = {100, 100}) {
        GameObject& o = CreateElement(world, name, &parent);
        auto* rect = o.GetComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(pos);
        return o;
    }
    GameObject& ImageElement(const std::string& name, GameObject& parent, Vec2 pos = {},
                             Vec2 size = {100, 100}) {
        GameObject& o = Element(name, parent, pos, size);
        o.AddComponent<Image>();
        return o;
    }
    // Fills its parent.
    GameObject& Overlay(const std::string& name, GameObject& parent) {
        GameObject& o = ImageElement(name, parent);
        auto* rect = o.GetComponent<RectTransform>();
        // With the anchors on the parent's corners, a size delta of zero makes the size equal to
        // the parent's and keeps it so when the parent is resized.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        return o;
    }
    Button& MakeButton(const std::string& name, GameObject& parent, Vec2 pos = {},
                       Vec2 size = {200, 100}) {
        return ImageElement(name, parent, pos, size).AddComponent<Button>();
    }
    // The object must have a RectTransform, as the pointer is dereferenced unchecked.
    static RectTransform& RectOf(GameObject& o) { return *o.GetComponent<RectTransform>(); }
    static Vec2 Centre(GameObject& o) {
        const Rect r = RectOf(o).ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Press and release at the same point, with no update of the world between them.
    void Tap(Vec2 at) {
        events.PointerDown(at);
        events.PointerUp(at);
    }
};

// Compares each of the four values on its own, with eps as an absolute distance in pixels.
inline void ExpectRectNear(const Rect& actual, const Rect& expected, float eps = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.width, expected.width, eps);
    EXPECT_NEAR(actual.height, expected.height, eps);
}

}  // namespace sup::test
