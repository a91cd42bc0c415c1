// The shipped layout loads, validates, and fits the shipped content.

#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/store/StoreLayout.h"
#include "scenes/store/StoreLayoutChecks.h"
#include "scenes/store/StoreObstacles.h"
#include "scenes/store/StoreFixture.h"

namespace sup {
namespace {

using test::ShippedContent;
using test::ShippedLayout;

// Checks the shipped store layout as plain data: that it loads, agrees with the shipped content,
// and places its shelves, slots and counter pieces where the game needs them. The first test loads
// the files afresh, while the others read the shared layout and content, and none of them builds a
// world. Shelf ids serve as indices into the catalogue, so the stocking test relies on the id
// order that the test before it proves. The last test spoils a copy of the content to show that
// the cross-check names the fields that no longer fit.
TEST(ShippedStoreLayout, LoadsWithoutErrors) {
    const StoreLayoutLoadResult loaded = LoadStoreLayout(test::ShippedDataDir());
    // Stops the test on a failed load, because the cross-check below dereferences loaded.layout.
    ASSERT_TRUE(loaded) << loaded.Message();
    EXPECT_TRUE(loaded.errors.empty());
    EXPECT_TRUE(CheckLayoutAgainstContent(*loaded.layout, ShippedContent()).empty());
}

TEST(ShippedStoreLayout, HasEveryShelfPlaceInIdOrder) {
    const StoreLayout& layout = ShippedLayout();
    ASSERT_EQ(layout.shelves.size(), static_cast<std::size_t>(GameContent::kShelfCount));
    for (std::size_t i = 0; i < layout.shelves.size(); ++i) {
        const ShelfLayout& shelf = layout.shelves[i];
        SCOPED_TRACE("shelf " + std::to_string(i));
        // The id must equal the position, since the catalogue is indexed by it; two swapped
        // shelves would keep the count right but take each other's products.
        EXPECT_EQ(shelf.shelfId, static_cast<int>(i));
        EXPECT_GE(shelf.models.size(), 1u);
        EXPECT_LE(shelf.models.size(), 2u);
        EXPECT_GE(shelf.standingPoints.size(), 2u);
        EXPECT_GE(shelf.appearancePoints.size(), shelf.standingPoints.size());
        for (const ShelfModelLayout& model : shelf.models)
            EXPECT_GT(model.dropInStart.y, model.dropInEnd().y) << "a shelf drops in from above";
        // The floor zone lies in front of the shelf, where its customers stand.
        for (const LayoutPoint& p : shelf.standingPoints)
            EXPECT_TRUE(FootprintContains(shelf.ground, p.position));
    }
}

TEST(ShippedStoreLayout, StockingSlotsLandOnTheirShelf) {
    const StoreLayout& layout = ShippedLayout();
    for (const ShelfLayout& shelf : layout.shelves) {
        // The number of lines comes from the catalogue and the units per line from the layout, so
        // adding a product to the content can push a slot off its shelf here.
        const int lines =
            static_cast<int>(ShippedContent()
                                 .catalogue.shelves[static_cast<std::size_t>(shelf.shelfId)]
                                 .products.size());
        for (int j = 0; j < lines; ++j) {
            for (int k = 0; k < shelf.stocking.unitsPerLine; ++k) {
                const Vec3 slot = shelf.stocking.Slot(j, k);
                // A shelf may consist of two models, so a slot counts as placed when either box
                // holds it, with a margin of 0.05.
                const bool onAModel = std::any_of(
                    shelf.models.begin(), shelf.models.end(),
                    [&](const ShelfModelLayout& m) { return BoxContains(m.box, slot, 0.05f); });
                EXPECT_TRUE(onAModel)
                    << "shelf " << shelf.shelfId << " line " << j << " unit " << k;
            }
        }
    }
}

TEST(ShippedStoreLayout, CounterPiecesSitOnTheCounter) {
    const CounterLayout& counter = ShippedLayout().counter;
    // The box position is its centre, so half the height is added to get the top surface.
    const float top = counter.body.position.y + counter.body.size.y * 0.5f;
    EXPECT_GT(counter.itemsDropPosition.y, top);
    EXPECT_TRUE(FootprintContains(counter.body, counter.itemsDropPosition));
    for (const Vec3& slot : counter.itemPositionsAtCounter)
        EXPECT_TRUE(FootprintContains(counter.body, slot));
    ASSERT_EQ(counter.curvePositions.size(), 4u);
    for (const auto& route : counter.curvePositions) {
        // Asserted, because route[3] below would read past the end of a shorter route.
        ASSERT_EQ(route.size(), 4u);
        // Every route ends in the basket, where the scanned product drops.
        EXPECT_TRUE(BoxContains(counter.basketVolume, route[3]));
    }
    // Products dragged to the far bound reach the basket volume.
    const DragBoundsLayout& drag = counter.dragBounds;
    // Tests the middle of the drag range in z, not its corners.
    EXPECT_TRUE(FootprintContains(counter.basketVolume,
                                  {drag.xMax, top, (drag.zMin + drag.zMax) * 0.5f}, 0.1f));
    EXPECT_TRUE(FootprintContains(counter.scanMachineVolume,
                                  {drag.newXMin, top, (drag.zMin + drag.zMax) * 0.5f}, 0.1f));
}

TEST(StoreLayoutAgainstContent, ReportsTooFewCounterSlotsForTheBiggestCustomer) {
    GameContent content = ShippedContent();
    // The content is a copy, so the shared one stays intact; the 40 set here must come back in the
    // message as "needs at least 40".
    content.carts.cartTypes.back().maxNumberOfItemsToPick = 40;
    const ContentErrors errors = CheckLayoutAgainstContent(ShippedLayout(), content);
    const std::string text = JoinMessages(errors);
    EXPECT_NE(text.find("store_layout.json: counter.itemPositionsAtCounter: needs at least 40"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("counter.bag.insideSlots"), std::string::npos) << text;
}

}  // namespace
}  // namespace sup
