/*
 * Checks where grid and row layout groups put their children, and that skipping settled canvases
 * does not change the result. The first two suites run tables of settings against rectangles
 * worked out by hand, measured from the group's lower-left corner with y growing upwards. Layout
 * goes from parents to children, because a nested group needs the size its parent gives it. The
 * last suite has no fixed numbers: it compares a pass that may be skipped with a full one after
 * the same change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"

using namespace sup;
using namespace sup::test;

namespace {

struct GridCase {
    const char* name;
    std::function<void(GridLayoutGroup&)> setup;
    // First cell: x is the left padding, 10, and y is 300 - 20 - 50 = 230. Steps are 100 + 10 =
    // 110 across and 50 + 5 = 55 down. Three columns need 320 of the 380 available and four would
    // need 430, so an unconstrained row holds three.
    std::vector<Vec2> corners;  // lower-left of each child in the group, y up
};

// Group 400 x 300, padding left/right 10, top/bottom 20, cells 100 x 50, spacing (10, 5).
const GridCase kGridCases[] = {
    {"upper_left_flexible",
     [](GridLayoutGroup&) {},
     {{10, 230}, {120, 230}, {230, 230}, {10, 175}, {120, 175}}},
    {"two_columns",
     [](GridLayoutGroup& g) {
         // Three columns would fit, but the constraint wins: five cells make three rows, at y 230,
         // 175 and 120.
         g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
         g.constraintCount = 2;
     },
     {{10, 230}, {120, 230}, {10, 175}, {120, 175}, {10, 120}}},
    {"upper_right",
     [](GridLayoutGroup& g) { g.startCorner = GridLayoutGroup::Corner::UpperRight; },
     {{230, 230}, {120, 230}, {10, 230}, {230, 175}, {120, 175}}},
    {"lower_left",
     [](GridLayoutGroup& g) { g.startCorner = GridLayoutGroup::Corner::LowerLeft; },
     {{10, 175}, {120, 175}, {230, 175}, {10, 230}, {120, 230}}},
    {"middle_center",
     [](GridLayoutGroup& g) { g.childAlignment = TextAnchor::MiddleCenter; },
     {{40, 152.5f}, {150, 152.5f}, {260, 152.5f}, {40, 97.5f}, {150, 97.5f}}},
    {"columns_first_two_rows",
     [](GridLayoutGroup& g) {
         // Cells run down a column before moving right, so with two rows the fifth one starts the
         // third column at x 230.
         g.startAxis = GridLayoutGroup::Axis::Vertical;
         g.constraint = GridLayoutGroup::Constraint::FixedRowCount;
         g.constraintCount = 2;
     },
     {{10, 230}, {10, 175}, {120, 230}, {120, 175}, {230, 230}}},
};

class GridLayout : public UiFixture, public ::testing::WithParamInterface<GridCase> {};

}  // namespace

TEST_P(GridLayout, PlacesCellsFromTheStartCorner) {
    const GridCase& c = GetParam();
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& group = Element("grid", canvas, {}, {400, 300});
    auto& grid = group.AddComponent<GridLayoutGroup>();
    grid.padding = {10, 10, 20, 20};
    grid.cellSize = {100, 50};
    grid.spacing = {10, 5};
    // Runs after the common settings, so a case states only what it changes.
    c.setup(grid);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&Element(IndexedName("cards", i), group, {}, {7, 7}));
    GameObject& hidden = Element("hiddenCard", group);
    hidden.SetActive(false);

    world.Tick(1.0f / 60);  // the canvas lays out in LateUpdate
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The children were created 7 x 7; finding 100 x 50 shows that the grid sets their size as
        // well as their place. For the centred case the block of cells is 320 x 105, so x starts
        // at 10 + (380 - 320) / 2 = 40 and the top gap is 20 + (260 - 105) / 2 = 97.5. The start
        // corner reorders cells inside that block without moving the block.
        ExpectRectNear(RectOf(*cells[i]).RectInParent(), {c.corners[i].x, c.corners[i].y, 100, 50});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GridLayout, ::testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct RowCase {
    const char* name;
    std::function<void(HorizontalLayoutGroup&, std::vector<GameObject*>&)> setup;
    std::vector<Rect> rects;  // each child in the group, from its lower-left, y up
};

// Group 600 x 100, padding left 10, right 20, top 5, bottom 15, spacing 10; children 100 x 40.
const float kSlot = 550.0f / 3;
// `kSlot` is one child's equal share of the width: 600 less 30 of padding and 20 of spacing,
// divided by 3, about 183.3. Children at the top have y = 100 - 5 - 40 = 55.
const RowCase kRowCases[] = {
    {"kept_sizes",
     [](HorizontalLayoutGroup& g, auto&) {
         // Force expansion is on unless switched off, so the cases turn it off explicitly wherever
         // it would disturb their numbers.
         g.childForceExpandWidth = g.childForceExpandHeight = false;
     },
     {{10, 55, 100, 40}, {120, 55, 100, 40}, {230, 55, 100, 40}}},
    {"expanded_slots",
     [](HorizontalLayoutGroup& g, auto&) { g.childForceExpandHeight = false; },
     {{10, 55, 100, 40}, {20 + kSlot, 55, 100, 40}, {30 + 2 * kSlot, 55, 100, 40}}},
    {"controlled_and_expanded_width",
     [](HorizontalLayoutGroup& g, auto&) {
         // Expansion alone spaces the slots and leaves each child 100 wide; with control added,
         // the child fills its slot.
         g.childControlWidth = true;
         g.childForceExpandHeight = false;
     },
     {{10, 55, kSlot, 40}, {20 + kSlot, 55, kSlot, 40}, {30 + 2 * kSlot, 55, kSlot, 40}}},
    {"centred",
     [](HorizontalLayoutGroup& g, auto&) {
         // The children and gaps take 320 of the inner 570, so x starts at 10 + 125 = 135.
         // Vertically, 40 in the inner 80 leaves 20 below, above the bottom padding of 15: y = 35.
         g.childForceExpandWidth = g.childForceExpandHeight = false;
         g.childAlignment = TextAnchor::MiddleCenter;
     },
     {{135, 35, 100, 40}, {245, 35, 100, 40}, {355, 35, 100, 40}}},
    {"controlled_height",
     [](HorizontalLayoutGroup& g, auto&) {
         // Each child takes the full inner height, 100 - 5 - 15 = 80, and so rests on the bottom
         // padding at y 15.
         g.childForceExpandWidth = false;
         g.childControlHeight = true;
     },
     {{10, 15, 100, 80}, {120, 15, 100, 80}, {230, 15, 100, 80}}},
    {"preferred_width",
     [](HorizontalLayoutGroup& g, std::vector<GameObject*>& children) {
         // Control without expansion uses preferred widths. The outer children state none and
         // shrink to 0 but keep their gaps: x is 10, then 10 + 0 + 10 = 20, then 20 + 150 + 10 =
         // 180.
         g.childControlWidth = true;
         g.childForceExpandWidth = g.childForceExpandHeight = false;
         children[1]->AddComponent<LayoutElement>().preferredWidth = 150;
     },
     {{10, 55, 0, 40}, {20, 55, 150, 40}, {180, 55, 0, 40}}},
};

class RowLayout : public UiFixture, public ::testing::WithParamInterface<RowCase> {};

}  // namespace

TEST_P(RowLayout, PlacesChildrenLeftToRight) {
    const RowCase& c = GetParam();
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& group = Element("cartsLayoutGroup", canvas, {}, {600, 100});
    auto& row = group.AddComponent<HorizontalLayoutGroup>();
    row.padding = {10, 20, 5, 15};
    row.spacing = 10;
    std::vector<GameObject*> children;
    for (int i = 0; i < 3; ++i)
        children.push_back(&Element(IndexedName("cartHolder", i), group, {}, {100, 40}));
    // If this fourth child counted, an equal share would fall from about 183 to (570 - 30) / 4 =
    // 135 and the expanded cases would fail.
    GameObject& ignored = Element("ignored", group, {}, {100, 40});
    ignored.AddComponent<LayoutElement>().ignoreLayout = true;
    c.setup(row, children);

    RebuildLayout(group);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectRectNear(RectOf(*children[i]).RectInParent(), c.rects[i]);
    }
    EXPECT_EQ(RectOf(ignored).anchoredPosition(), (Vec2{0, 0})) << "left out of the layout";
}

INSTANTIATE_TEST_SUITE_P(Cases, RowLayout, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, NestedGroupsLayOutParentsFirst) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& outer = Element("outer", canvas, {}, {600, 100});
    auto& row = outer.AddComponent<HorizontalLayoutGroup>();
    // Control together with the default expansion makes the single cell fill the row, 600 x 100.
    row.childControlWidth = row.childControlHeight = true;
    GameObject& cell = Element("cell", outer);
    auto& grid = cell.AddComponent<GridLayoutGroup>();
    grid.cellSize = {50, 50};
    GameObject& item = Element("item", cell);
    // With `item` this makes 13 cells, one more than a row holds.
    for (int i = 0; i < 12; ++i) Element(IndexedName("more", i), cell);

    RebuildLayout(canvas);
    EXPECT_NEAR(RectOf(cell).size().x, 600, 1e-3) << "the row sized the cell first";
    EXPECT_NEAR(RectOf(cell).size().y, 100, 1e-3);
    // 12 cells fit in a row of 600; the 13th starts the second row.
    ExpectRectNear(RectOf(*cell.FindChild("more[11]")).RectInParent(), {0, 0, 50, 50});
    // The first cell is in the upper row, at y = 100 - 50 = 50. Had the grid run before the row,
    // it would have wrapped at the cell's earlier width.
    ExpectRectNear(RectOf(item).RectInParent(), {0, 50, 50, 50});
}

namespace {

// A settled canvas skips its layout pass; each change below must still be laid out the next
// frame exactly as a full pass lays it out.
struct SettledChange {
    const char* name;
    // Receives all three objects because the inputs of a layout live in different places: on the
    // grid, on the group's transform and on the cells.
    std::function<void(GameObject& group, GridLayoutGroup& grid, std::vector<GameObject*>& cells)>
        change;
};

// Before a change four cells of 100 fill the first row and the fifth wraps. Each entry has to move
// at least one cell from there, or the test rejects it.
const SettledChange kSettledChanges[] = {
    {"cell_size", [](GameObject&, GridLayoutGroup& g, std::vector<GameObject*>&) { g.cellSize = {80, 40}; }},
    {"spacing", [](GameObject&, GridLayoutGroup& g, std::vector<GameObject*>&) { g.spacing = {30, 5}; }},
    {"padding", [](GameObject&, GridLayoutGroup& g, std::vector<GameObject*>&) { g.padding.left = 40; }},
    {"alignment",
     [](GameObject&, GridLayoutGroup& g, std::vector<GameObject*>&) { g.childAlignment = TextAnchor::LowerRight; }},
    {"group_disabled_then_size",
     [](GameObject&, GridLayoutGroup& g, std::vector<GameObject*>&) {
         // The size changes while the component is off, so the change must still be noticed once
         // it is on again.
         g.SetEnabled(false);
         g.cellSize = {60, 60};
         g.SetEnabled(true);
     }},
    {"group_resized",
     [](GameObject& group, GridLayoutGroup&, std::vector<GameObject*>&) {
         // At 230 wide only two cells of 100 fit in a row, so the grid wraps differently without
         // any change to the grid's own fields.
         group.GetComponent<RectTransform>()->SetSizeDelta({230, 300});
     }},
    {"cell_hidden", [](GameObject&, GridLayoutGroup&, std::vector<GameObject*>& cells) { cells[0]->SetActive(false); }},
    {"cell_ignored",
     [](GameObject&, GridLayoutGroup&, std::vector<GameObject*>& cells) {
         cells[1]->AddComponent<LayoutElement>().ignoreLayout = true;
     }},
    {"group_moved_by_hand",
     [](GameObject& group, GridLayoutGroup&, std::vector<GameObject*>&) {
         // Goes through the plain transform and not the anchored position, so the move has to be
         // detected by that route too.
         group.transform().SetLocalPosition({5, 5, 0});
     }},
    {"cell_reordered",
     [](GameObject& group, GridLayoutGroup&, std::vector<GameObject*>& cells) {
         // Detaching and attaching again puts the cell last among its siblings, so the others move
         // up one place. The `cells` vector keeps its order, which lets rectangles be compared
         // object by object.
         cells[0]->SetParent(nullptr);
         cells[0]->SetParent(&group, false);
     }},
};

class SettledLayout : public UiFixture, public ::testing::WithParamInterface<SettledChange> {};

// Uses screen rectangles, not ones relative to the group; moving the whole group leaves the cells
// where they were within it and would otherwise look like no change.
std::vector<Rect> CellRects(const std::vector<GameObject*>& cells) {
    std::vector<Rect> rects;
    for (const GameObject* cell : cells)
        rects.push_back(cell->GetComponent<RectTransform>()->ScreenRect());
    return rects;
}

}  // namespace

TEST_P(SettledLayout, LaysOutAChangeTheFrameAfter) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& group = Element("grid", canvas, {}, {400, 300});
    auto& grid = group.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&Element(IndexedName("cell", i), group, {}, {10, 10}));
    // Repeated so that the canvas has nothing left to lay out and the next pass really may skip
    // it.
    for (int frame = 0; frame < 3; ++frame) RebuildLayout(world);  // settled
    const std::vector<Rect> settled = CellRects(cells);

    GetParam().change(group, grid, cells);
    RebuildLayout(world);
    // Must be read before the full pass below, which would lay out anything this one had missed
    // and hide the difference.
    const std::vector<Rect> skippable = CellRects(cells);
    RebuildLayout(canvas);  // a full pass, never skipped
    EXPECT_EQ(CellRects(cells), skippable);
    // Without this, a change that did nothing would make both passes agree and the case would
    // prove nothing.
    EXPECT_NE(skippable, settled) << "the change moves a cell";
}

INSTANTIATE_TEST_SUITE_P(EveryInput, SettledLayout, ::testing::ValuesIn(kSettledChanges),
                         [](const auto& info) { return std::string(info.param.name); });
