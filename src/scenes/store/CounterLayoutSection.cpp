/*
 * Reads the "counter" object of the store layout into a CounterLayout. ReadCounter takes the plain
 * boxes and points itself and leaves the drag bounds, the bag and the item routes to a helper
 * each. Problems are recorded in the shared content reader and reading goes on, so one run can
 * report several of them. A returned layout is therefore no proof that the data was valid; the
 * recorded failures tell that.
 */
#include <string>

#include "scenes/store/StoreLayoutSections.h"

namespace sup::layout_sections {

namespace {

// A cubic Bezier curve has four control points: its start, two handles and its end.
constexpr std::size_t kBezierPoints = 4;

// Reads the seven limits first and compares them afterwards, and returns them even when a
// comparison fails.
DragBoundsLayout ReadDragBounds(const Json& counter, LayoutFieldReader& in) {
    DragBoundsLayout bounds;
    ContentReader& c = in.content();
    const Json* section = c.Object(counter, "counter", "dragBounds");
    if (section == nullptr) return bounds;
    const std::string path = "counter.dragBounds";
    bounds.xMin = c.Float(*section, path, "xMin", {});
    bounds.xMax = c.Float(*section, path, "xMax", {});
    bounds.yMin = c.Float(*section, path, "yMin", {});
    bounds.yMax = c.Float(*section, path, "yMax", {});
    bounds.zMin = c.Float(*section, path, "zMin", {});
    bounds.zMax = c.Float(*section, path, "zMax", {});
    bounds.newXMin = c.Float(*section, path, "newXMin", {});
    // Order checks only make sense once every bound has been read.
    for (const char* key : {"xMin", "xMax", "yMin", "yMax", "zMin", "zMax", "newXMin"}) {
        // Looks at the raw values again because the floats read above do not show whether reading
        // failed. Without this, a missing xMax would be reported once as missing and perhaps a
        // second time as not greater than xMin.
        const Json* value = section->Find(key);
        if (value == nullptr || !value->AsFloat()) return bounds;
    }
    // Equal limits fail too, since they would leave no room to move along that axis.
    if (bounds.xMin >= bounds.xMax) c.Fail(path + ".xMax", "must be greater than xMin");
    if (bounds.yMin >= bounds.yMax) c.Fail(path + ".yMax", "must be greater than yMin");
    if (bounds.zMin >= bounds.zMax) c.Fail(path + ".zMax", "must be greater than zMin");
    // For xMin -1 and xMax 2, a newXMin of -1 or 1.5 passes, while 2 fails because nothing would
    // be left between it and xMax.
    if (bounds.newXMin < bounds.xMin || bounds.newXMin >= bounds.xMax)
        c.Fail(path + ".newXMin", "must lie from xMin up to (not including) xMax");
    return bounds;
}

BagLayout ReadBag(const Json& counter, LayoutFieldReader& in) {
    BagLayout bag;
    const Json* section = in.content().Object(counter, "counter", "bag");
    if (section == nullptr) return bag;
    const std::string path = "counter.bag";
    bag.spawn = in.Vector(*section, path, "spawn");
    bag.target = in.Vector(*section, path, "target");
    // At least two waypoints are needed to describe a way; a shorter list is reported and comes
    // back empty.
    bag.waypoints = in.Positions(*section, path, "waypoints", 2);
    bag.insideSlots = in.Positions(*section, path, "insideSlots", 1);
    bag.cartCenter = in.Vector(*section, path, "cartCenter");
    return bag;
}

std::vector<std::vector<Vec3>> ReadRoutes(const Json& counter, LayoutFieldReader& in) {
    std::vector<std::vector<Vec3>> routes;
    ContentReader& c = in.content();
    const Json::Array* list = c.Array(counter, "counter", "curvePositions");
    if (list == nullptr) return routes;
    const std::string path = "counter.curvePositions";
    // An empty list is a failure of its own, as the loop below would pass over it without a
    // message.
    if (list->empty()) c.Fail(path, "at least 1 route expected");
    for (std::size_t r = 0; r < list->size(); ++r) {
        const std::string item = ContentReader::Item(path, r);
        std::vector<Vec3> route;
        const Json::Array* points = (*list)[r].AsArray();
        // A point that cannot be read is still added with a neutral value, so a route accepted
        // here always has four points.
        if (points != nullptr && points->size() == kBezierPoints) {
            for (std::size_t p = 0; p < kBezierPoints; ++p)
                route.push_back(in.VectorValue((*points)[p], ContentReader::Item(item, p)));
        } else {
            c.Fail(item, "must be a list of exactly 4 points [x, y, z]");
        }
        // A malformed route is kept as an empty one, so the routes after it keep the index they
        // have in the layout.
        routes.push_back(std::move(route));
    }
    return routes;
}

}  // namespace

CounterLayout ReadCounter(const Json& root, LayoutFieldReader& in) {
    CounterLayout counter;
    const Json* section = in.content().Object(root, "", "counter");
    if (section == nullptr) return counter;
    const std::string path = "counter";
    counter.body = in.Box(*section, path, "body");
    counter.particleVolume = in.Box(*section, path, "particleVolume");
    counter.particleMarker = in.Vector(*section, path, "particleMarker");
    counter.scanMachineVolume = in.Box(*section, path, "scanMachineVolume");
    counter.scanMachine = in.Box(*section, path, "scanMachine");
    counter.basketVolume = in.Box(*section, path, "basketVolume");
    counter.basket = in.Box(*section, path, "basket");
    counter.boundary = in.Box(*section, path, "boundary");
    counter.itemsDropPosition = in.Vector(*section, path, "itemsDropPosition");
    counter.centerPositionOfScanMachine = in.Vector(*section, path, "centerPositionOfScanMachine");
    counter.itemPositionsAtCounter = in.Positions(*section, path, "itemPositionsAtCounter", 1);
    // The helpers get the counter section, not the root, since they look up their own keys inside
    // it.
    counter.curvePositions = ReadRoutes(*section, in);
    counter.dragBounds = ReadDragBounds(*section, in);
    counter.bag = ReadBag(*section, in);
    return counter;
}

}  // namespace sup::layout_sections
