/*
 * Checks what a single field cannot show: whether the places people walk to can be reached, and
 * whether the layout has room for the game's content. CheckStoreGeometry works on the layout alone
 * and reports to the caller's reader, while CheckLayoutAgainstContent compares it with the cart
 * types and returns its own error list. Neither changes the layout.
 */
#include "scenes/store/StoreLayoutChecks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/ContentReader.h"
#include "scenes/store/StoreObstacles.h"

namespace sup {

namespace {

// Keeps the field's path beside the position, so that a failure can name the exact entry to
// correct.
struct WalkPoint {
    std::string field;
    Vec3 position;
};

void AddAll(std::vector<WalkPoint>& out, const std::string& field,
            const std::vector<LayoutPoint>& points) {
    for (std::size_t i = 0; i < points.size(); ++i)
        out.push_back({ContentReader::Item(field, i), points[i].position});
}

// Gathers the points in one list so that they all pass the same tests. A new kind of walking point
// must be added here, with its path spelled as in the JSON, or it goes unchecked.
std::vector<WalkPoint> WalkPoints(const StoreLayout& layout) {
    std::vector<WalkPoint> out;
    const CustomerPointsLayout& c = layout.customers;
    AddAll(out, "customers.spawnPoints", c.spawnPoints);
    AddAll(out, "customers.waitingPoints", c.waitingPoints);
    AddAll(out, "customers.queuePositions", c.queuePositions);
    for (std::size_t i = 0; i < c.avoidancePoints.size(); ++i)
        out.push_back({ContentReader::Item("customers.avoidancePoints", i), c.avoidancePoints[i]});
    out.push_back({"customers.pointBeforeQueueTopPoint", c.pointBeforeQueueTopPoint.position});
    out.push_back({"customers.exitPoint", c.exitPoint.position});
    for (std::size_t s = 0; s < layout.shelves.size(); ++s)
        AddAll(out, ContentReader::Item("shelves", s) + ".standingPoints",
               layout.shelves[s].standingPoints);
    for (std::size_t t = 0; t < layout.cartRow.types.size(); ++t)
        out.push_back({ContentReader::Item("cartRow.types", t) + ".cartPoint",
                       layout.cartRow.types[t].cartPoint.position});
    out.push_back({"player.start", layout.player.start.position});
    out.push_back({"player.scanning", layout.player.scanning.position});
    out.push_back({"player.exitFromScanning", layout.player.exitFromScanning.position});
    return out;
}

}  // namespace

void CheckStoreGeometry(const StoreLayout& layout, ContentReader& in) {
    // Walkers are as wide as the navigation agent, so a point closer than its radius to an
    // obstacle counts as blocked.
    const float clearance = layout.navigation.bake.agentRadius;
    const std::vector<StoreObstacle> obstacles = StoreObstacles(layout);
    for (const WalkPoint& point : WalkPoints(layout)) {
        if (!FootprintContains(layout.building.floor, point.position) &&
            !FootprintContains(layout.building.apron, point.position)) {
            in.Fail(point.field, "must stand on the floor or the pavement outside");
            // A point outside the store gets just this one message and skips the obstacle test.
            continue;
        }
        // Stops at the first obstacle in the way, so a point near two of them names only one until
        // that is moved.
        const auto blocker = std::find_if(obstacles.begin(), obstacles.end(), [&](const auto& o) {
            return FootprintContains(o.box, point.position, clearance);
        });
        if (blocker != obstacles.end())
            in.Fail(point.field, "stands within " + std::to_string(clearance) + " m of " +
                                     blocker->name + "; walkers cannot reach it");
    }
    const LayoutBox& volume = layout.counter.particleVolume;
    // No clearance is passed here, in contrast to the two checks below: standing inside is enough,
    // while the other places must keep the whole body out.
    if (!FootprintContains(volume, layout.player.scanning.position))
        in.Fail("player.scanning", "must lie inside counter.particleVolume");
    // The player's capsule must leave the volume entirely, or the scanning view never ends.
    if (FootprintContains(volume, layout.player.exitFromScanning.position, clearance))
        in.Fail("player.exitFromScanning", "must lie clear of counter.particleVolume");
    if (FootprintContains(volume, layout.player.start.position, clearance))
        in.Fail("player.start", "must lie clear of counter.particleVolume");
}

// An empty result means the layout fits the content.
ContentErrors CheckLayoutAgainstContent(const StoreLayout& layout, const GameContent& content) {
    ContentErrors errors;
    ContentReader in(StoreLayout::kFileName, errors);
    // Takes the largest item limit of all cart types: limits of 5, 8 and 12 demand 12 counter
    // positions and 12 bag slots. With no cart types the need is 0 and both checks pass.
    int mostProducts = 0;
    for (const CartType& type : content.carts.cartTypes)
        mostProducts = std::max(mostProducts, type.maxNumberOfItemsToPick);
    const auto need = static_cast<std::size_t>(mostProducts);
    const std::string reason = "needs at least " + std::to_string(mostProducts) +
                               " entries, the products of the biggest customer";
    if (layout.counter.itemPositionsAtCounter.size() < need)
        in.Fail("counter.itemPositionsAtCounter", reason);
    if (layout.counter.bag.insideSlots.size() < need) in.Fail("counter.bag.insideSlots", reason);
    // Only too few entries fail; extra cart types in the layout are accepted.
    if (layout.cartRow.types.size() < content.carts.cartTypes.size())
        in.Fail("cartRow.types", "needs one entry per cart type of carts.json");
    return errors;
}

}  // namespace sup
