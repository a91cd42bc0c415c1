// The draw list, the element listing and hit testing place each element from its parent's
// rectangle in one walk down the tree; these tests hold that walk to what each element's own
// RectTransform queries say, on a tree with everything that moves a rectangle.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCommands.h"

using namespace sup;
using namespace sup::test;

namespace {

// The tests also name link7 and the full path down to it as text, and index links up to 6, so a
// new depth needs those changed too.
constexpr int kLinks = 8;

// A scaled object above the canvas, a scaler, anchors, pivots, rotations and scales at every
// level of a deep chain, a Transform moved directly (as a tween does), a nested canvas drawn in
// its own turn, and two scroll views (with and without a separate viewport).
struct DeepTree : UiFixture {
    // A plain object without a RectTransform: its scale and offset reach the elements below, but
    // it is no part of their paths.
    GameObject& holder = world.CreateObject("holder");
    GameObject& screen = CreateElement(world, "screen", &holder);
    std::vector<GameObject*> links;
    GameObject* moved = nullptr;
    GameObject* lifted = nullptr;

    // Runs after the base fixture has set the 1920 x 1080 screen. Both screen ratios to the
    // reference are 1.5 here (1920 / 1280 and 1080 / 720); the screen change to 1280 x 960 in a
    // later test makes them differ, so matchWidthOrHeight then has something to weigh.
    DeepTree() {
        holder.transform().SetLocalScale({2, 2, 2});
        holder.transform().SetLocalPosition({30, -20, 0});
        screen.AddComponent<Canvas>();
        auto& scaler = screen.AddComponent<CanvasScaler>();
        scaler.mode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {1280, 720};
        scaler.matchWidthOrHeight = 0.5f;

        GameObject& panel = ImageElement("panel", screen);
        RectOf(panel).SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
        RectOf(panel).SetPivot({0.3f, 0.7f});
        RectOf(panel).SetSizeDelta({-40, 20});
        RectOf(panel).SetZRotation(10);
        RectOf(panel).SetLocalScale({1.1f, 0.9f});
        GameObject* parent = &panel;
        // Each link is the child of the one before, so rounding and transforms build up with
        // depth. The values vary with i so that no two links share a layout: link3 gets anchors
        // (0.15, 0.1) to (0.9, 0.83), pivot (0.3, 0.6), size delta (-13, 0), a turn of -21 degrees
        // and scale (0.91, 1.06). The minimum anchors stay below the maximum ones up to link7.
        for (int i = 0; i < kLinks; ++i) {
            GameObject& link = ImageElement("link" + std::to_string(i), *parent,
                                            {7.5f * float(i), -3.25f * float(i)});
            RectTransform& rect = RectOf(link);
            rect.SetAnchors({0.05f * float(i), 0.1f}, {0.9f, 0.95f - 0.04f * float(i)});
            rect.SetPivot({0.1f * float(i % 5), 0.9f - 0.1f * float(i % 4)});
            rect.SetSizeDelta({-10.0f - float(i), 5.0f * float(i % 3)});
            rect.SetZRotation(-7.0f * float(i));
            rect.SetLocalScale({1.0f - 0.03f * float(i), 1.0f + 0.02f * float(i)});
            links.push_back(&link);
            parent = &link;
        }
        moved = &ImageElement("moved", *links[3], {20, 10}, {60, 40});
        Element("caption", *links[2], {}, {200, 50}).AddComponent<Text>().text = "<b>Total</b> 25";
        lifted = &ImageElement("lifted", *links[5], {-15, 5}, {80, 80});
        auto& canvas = lifted->AddComponent<Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = 2;
        ImageElement("liftedChild", *lifted, {10, 0}, {30, 30})
            .transform()
            .SetLocalScale({1.5f, 1.5f, 1});

        // The first scroll view clips to a separate viewport element; the second, below, sets no
        // viewport and clips to its own rectangle. The content elements have no Image, so they
        // place their children without being drawn.
        GameObject& scroll = ImageElement("scroll", screen, {-300, -150}, {400, 300});
        GameObject& viewport = ImageElement("viewport", scroll, {10, 0}, {360, 260});
        GameObject& content = Element("content", viewport, {0, 120}, {360, 900});
        auto& scrollRect = scroll.AddComponent<ScrollView>();
        scrollRect.viewport = RectOf(viewport);
        scrollRect.content = RectOf(content);
        // Rows are 120 high and 140 apart, about 820 in all, so they cannot fit in the 260 high
        // viewport and some are clipped away entirely.
        for (int i = 0; i < 6; ++i)
            ImageElement(IndexedName("rows", i), content, {0, 350.0f - 140.0f * float(i)},
                         {340, 120});

        GameObject& list = ImageElement("list", screen, {350, -200}, {300, 200});
        GameObject& listContent = Element("listContent", list, {0, 0}, {280, 600});
        list.AddComponent<ScrollView>().content = RectOf(listContent);
        // The turn makes the list's clip differ from its own shape: the clip is the upright
        // rectangle around the turned element.
        RectOf(list).SetZRotation(5);
        for (int i = 0; i < 4; ++i)
            ImageElement(IndexedName("entries", i), listContent, {0, 240.0f - 160.0f * float(i)},
                         {260, 140});

        RebuildLayout(world);
        // Moved after the layout, the way a tween moves it between frames; close to the parent's
        // origin and far from its anchor, so adopting the move rounds.
        moved->transform().SetLocalPosition({0.0123457f, -0.00987f, 0});
    }

    // Tests pass bare names as well as full paths from the listing. The name must exist in the
    // tree. The check is EXPECT because ASSERT returns from the function without a value, which
    // does not compile here.
    GameObject& Named(const std::string& name) {
        GameObject* o = FindElement(world, name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
};

// Same to the bit: both ways do the same arithmetic.
void ExpectSame(const Rect& actual, const Rect& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}

// Builds the path the slow way, from the element up to the last ancestor that has a RectTransform,
// as a reference for the path the walk builds on its way down.
std::string ClimbedPath(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* o = object.parent(); o && o->GetComponent<RectTransform>();
         o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

}  // namespace

TEST_F(DeepTree, DrawListPlacesEveryElementWhereItsRectTransformSays) {
    const UiCommands list = BuildUiCommands(world);
    // Should come to 26. Counting guards against a list that drops elements, since the loop checks
    // just what it is given; scrolled-out rows are expected in the list too.
    int drawn = 0;
    for (const UiDrawCommand& command : list.commands) {
        const UiQuad* quad = nullptr;
        const Rect* bounds = nullptr;
        const std::string* element = nullptr;
        if (const auto* image = std::get_if<UiImageCommand>(&command)) {
            quad = &image->quad;
            bounds = &image->bounds;
            element = &image->element;
        } else if (const auto* text = std::get_if<UiTextCommand>(&command)) {
            quad = &text->quad;
            bounds = &text->bounds;
            element = &text->element;
        } else {
            // Clip pushes and pops have no element to compare.
            continue;
        }
        SCOPED_TRACE(*element);
        ++drawn;
        const RectTransform& rect = RectOf(Named(*element));
        ExpectSame(*bounds, rect.ScreenRect());
        const auto corners = rect.WorldCorners();
        const float h = rect.screenHeight();
        const int order[4] = {1, 2, 3, 0};  // top-left first, as the quad lists them
        for (int i = 0; i < 4; ++i) {
            // The quad starts one corner later than WorldCorners(): quad entries 0 to 3 are
            // corners 1, 2, 3 and 0. World corners run y up, hence the flip against the screen
            // height.
            EXPECT_EQ((*quad)[i].x, corners[order[i]].x);
            EXPECT_EQ((*quad)[i].y, h - corners[order[i]].y);
        }
    }
    // panel, the links, moved, caption, lifted and its child, scroll, viewport, rows, list,
    // entries.
    EXPECT_EQ(drawn, 1 + kLinks + 1 + 1 + 2 + 1 + 1 + 6 + 1 + 4);
}

TEST_F(DeepTree, ClipsAreTheViewportsOnScreen) {
    std::vector<Rect> pushed;
    for (const UiDrawCommand& command : BuildUiCommands(world).commands)
        if (const auto* push = std::get_if<UiClipPush>(&command)) pushed.push_back(push->rect);
    // Two clips, in tree order: the viewport inside scroll, then list itself. Fatal, because both
    // are indexed next.
    ASSERT_EQ(pushed.size(), 2u);
    ExpectSame(pushed[0], RectOf(Named("viewport")).ScreenRect());
    ExpectSame(pushed[1], RectOf(Named("list")).ScreenRect());
}

TEST_F(DeepTree, ListingGivesTheSameRectanglesAndPaths) {
    const std::vector<ElementInfo> shown = ListVisibleElements(world);
    ASSERT_FALSE(shown.empty());
    // The deepest link has gathered the most rounding, so the test makes sure it was among the
    // elements compared.
    bool sawDeepest = false;
    for (const ElementInfo& info : shown) {
        SCOPED_TRACE(info.path);
        GameObject& object = Named(info.path);
        EXPECT_EQ(info.name, object.name());
        EXPECT_EQ(info.path, ClimbedPath(object));
        ExpectSame(info.screenRect, RectOf(object).ScreenRect());
        sawDeepest = sawDeepest || &object == links.back();
    }
    EXPECT_TRUE(sawDeepest);
    EXPECT_EQ(ClimbedPath(*links.back()),
              "screen/panel/link0/link1/link2/link3/link4/link5/link6/link7");
}

TEST_F(DeepTree, HitTestAgreesWithEachElementsOwnContainsTest) {
    // Reference: the last drawn element whose own test contains the point, inside its clips.
    const UiCommands list = BuildUiCommands(world);
    // The grid has 67 columns and 47 rows, 3149 points. The count at the end proves that enough of
    // them lie on an element; agreement on empty screen alone would show little.
    int hits = 0;
    for (float y = 4; y < 1080; y += 23) {
        for (float x = 4; x < 1920; x += 29) {
            const Vec2 p{x, y};
            GameObject* expected = nullptr;
            std::vector<Rect> clips;
            for (const UiDrawCommand& command : list.commands) {
                if (const auto* push = std::get_if<UiClipPush>(&command)) {
                    clips.push_back(push->rect);
                    continue;
                }
                if (std::holds_alternative<UiClipPop>(command)) {
                    clips.pop_back();
                    continue;
                }
                const std::string& name = std::holds_alternative<UiImageCommand>(command)
                                              ? std::get<UiImageCommand>(command).element
                                              : std::get<UiTextCommand>(command).element;
                // Looking at the innermost clip is enough here, because the two scroll views are
                // siblings and their clips never nest.
                if (!clips.empty() && !clips.back().Contains(p)) continue;
                GameObject& object = Named(name);
                // No break: commands come in drawing order, so a later match lies on top and
                // replaces the earlier one. This is how the lifted canvas wins over what it
                // covers.
                if (RectOf(object).ContainsScreenPoint(p)) expected = &object;
            }
            GameObject* hit = events.HitTest(p);
            EXPECT_EQ(hit, expected)
                << "at " << x << ", " << y << ": " << (hit ? hit->name() : "nothing")
                << " instead of " << (expected ? expected->name() : "nothing");
            if (expected) ++hits;
        }
    }
    EXPECT_GT(hits, 100);
}

TEST_F(DeepTree, EachQueryLeavesADirectMoveWhereTheElementsOwnQueriesWould) {
    struct Case {
        const char* name;
        std::function<void(DeepTree&)> query;
    };
    // A direct move waits on the Transform until something reads the rectangle and adopts it as an
    // anchored position, which rounds. Each query has to do that adoption itself, even a hit test
    // that finds nothing.
    const Case cases[] = {
        {"draw_list", [](DeepTree& t) { BuildUiCommands(t.world); }},
        {"hit_test_on_nothing",
         [](DeepTree& t) {
             EXPECT_EQ(t.events.HitTest({1, 1}), nullptr);
         }},
        {"listing", [](DeepTree& t) { ListVisibleElements(t.world); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeated for each case, since the query before has already adopted the last move.
        moved->transform().SetLocalPosition({0.0123457f, -0.00987f, 0});
        c.query(*this);
        // Read before anchoredPosition(), which takes a direct move into account too and so could
        // hide a query that had not adopted it. ScreenRect() afterwards must find nothing left to
        // settle.
        const Vec3 settled = moved->transform().localPosition();
        const Vec2 adopted = RectOf(*moved).anchoredPosition();
        RectOf(*moved).ScreenRect();
        EXPECT_EQ(moved->transform().localPosition(), settled);
        EXPECT_EQ(RectOf(*moved).anchoredPosition(), adopted);
    }
}

TEST_F(DeepTree, ChangesBetweenQueriesShowAtOnce) {
    // Nothing is kept from one query to the next: each change is seen by the very next one.
    struct Case {
        const char* name;
        std::function<void(DeepTree&)> change;
    };
    // The changes pile up and each must shift link7. Links 0 to 5 are its ancestors until the
    // reparent row moves link6, with link7 below it, straight under the screen; rows that change
    // those links therefore have to come before it.
    const Case cases[] = {
        {"anchors",
         [](DeepTree& t) {
             RectOf(*t.links[1]).SetAnchors({0, 0}, {0.5f, 0.5f});
         }},
        {"size",
         [](DeepTree& t) {
             RectOf(*t.links[0]).SetSizeDelta({120, -30});
         }},
        {"pivot",
         [](DeepTree& t) {
             RectOf(*t.links[2]).SetPivot({1, 0});
         }},
        {"scale",
         [](DeepTree& t) {
             RectOf(*t.links[4]).SetLocalScale({0.5f, 2});
         }},
        {"rotation", [](DeepTree& t) { RectOf(*t.links[3]).SetZRotation(45); }},
        {"moved",
         [](DeepTree& t) {
             t.links[5]->transform().SetLocalPosition({40, 40, 0});
         }},
        {"reparent", [](DeepTree& t) { t.links[6]->SetParent(&t.screen, false); }},
        {"screen",
         [](DeepTree& t) {
             t.ui.SetScreen({1280, 960});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect was = RectOf(*links.back()).ScreenRect();
        // The result is dropped: the call gives anything that might be kept between queries a
        // chance to be stored before the change.
        BuildUiCommands(world);
        c.change(*this);
        bool found = false;
        for (const ElementInfo& info : ListVisibleElements(world)) {
            // Matched by name and not by path, because reparenting changes the path.
            if (info.name != "link7") continue;
            found = true;
            EXPECT_NE(info.screenRect, was);
            ExpectSame(info.screenRect, RectOf(*links.back()).ScreenRect());
        }
        // Without this, a listing that lost the element would pass with nothing compared.
        EXPECT_TRUE(found);
    }
}
