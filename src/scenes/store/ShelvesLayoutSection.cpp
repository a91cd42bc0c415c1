/*
 * Reads the "shelves" array of the store layout into ShelfLayout values. ReadShelves walks the
 * array, ReadShelf fills one entry and ReadStocking its nested stocking section. Problems are
 * reported through the reader together with the field's path, and reading goes on, so one pass can
 * report several mistakes.
 */
#include <algorithm>
#include <string>

#include "content/GameContent.h"
#include "scenes/store/StoreLayoutSections.h"

namespace sup::layout_sections {

namespace {

constexpr FloatRange kPositive{0, 1000, true};

StockingLayout ReadStocking(const Json& shelf, const std::string& shelfPath,
                            LayoutFieldReader& in) {
    StockingLayout stocking;
    const Json* section = in.content().Object(shelf, shelfPath, "stocking");
    // Without a section the struct's defaults stay, such as 4 columns and 10 units per line.
    if (section == nullptr) return stocking;
    const std::string path = ContentReader::Field(shelfPath, "stocking");
    stocking.spawnOrigin = in.Vector(*section, path, "spawnOrigin");
    stocking.spawnStep = in.Vector(*section, path, "spawnStep");
    stocking.slotOrigin = in.Vector(*section, path, "slotOrigin");
    stocking.columnStep = in.Vector(*section, path, "columnStep");
    stocking.levelStep = in.Vector(*section, path, "levelStep");
    stocking.unitStep = in.Vector(*section, path, "unitStep");
    // At least one column is required because StockingLayout::Slot divides the line number by it.
    stocking.columns = in.content().Int(*section, path, "columns", {1, 100});
    stocking.unitsPerLine = in.content().Int(*section, path, "unitsPerLine", {1, 100});
    return stocking;
}

ShelfLayout ReadShelf(const Json& value, const std::string& path, std::size_t index,
                      LayoutFieldReader& in) {
    ShelfLayout shelf;
    ContentReader& c = in.content();
    constexpr IntRange kShelfId{0, GameContent::kShelfCount - 1};
    shelf.shelfId = c.Int(value, path, "shelfId", kShelfId);
    // The place is compared only when the field holds an id within range, so a missing or
    // malformed id does not also draw a message about its place. The third entry, index 2, must
    // have shelfId 2.
    if (ContentReader::HoldsInt(value, "shelfId", kShelfId) &&
        shelf.shelfId != static_cast<int>(index))
        c.Fail(ContentReader::Field(path, "shelfId"),
               "must equal its place in the list (" + std::to_string(index) + ")");
    in.Objects(value, path, "models", 1, 2, [&](const Json& model, const std::string& modelPath) {
        ShelfModelLayout m;
        m.box.position = in.Vector(model, modelPath, "position");
        m.box.size = in.Vector(model, modelPath, "size", kPositive);
        // The yaw is optional; when left out it stays 0.
        if (model.Find("yaw") != nullptr) m.box.yaw = c.Float(model, modelPath, "yaw", {-360, 360});
        m.dropInStart = in.Vector(model, modelPath, "dropInStart");
        shelf.models.push_back(m);
    });
    shelf.ground = in.Box(value, path, "ground");
    // Must be read before the appearance points, whose minimum count comes from it: 3 standing
    // points ask for at least 3 appearance points. The minimum is still 1 when no standing point
    // was read.
    shelf.standingPoints = in.Points(value, path, "standingPoints", 1);
    // Customers of the bigger carts take the appearance point of their standing point's index.
    shelf.appearancePoints = in.Positions(value, path, "appearancePoints",
                                          std::max<std::size_t>(1, shelf.standingPoints.size()));
    shelf.viewpoint = in.Point(value, path, "viewpoint");
    shelf.lookAt = in.Vector(value, path, "lookAt");
    shelf.stocking = ReadStocking(value, path, in);
    return shelf;
}

}  // namespace

// The same count is passed as minimum and maximum, so the list must hold exactly kShelfCount
// shelves.
std::vector<ShelfLayout> ReadShelves(const Json& root, LayoutFieldReader& in) {
    std::vector<ShelfLayout> shelves;
    const auto count = static_cast<std::size_t>(GameContent::kShelfCount);
    in.Objects(root, "", "shelves", count, count, [&](const Json& value, const std::string& path) {
        // The size before the push is the index of the entry being read, which ReadShelf compares
        // with its shelfId.
        shelves.push_back(ReadShelf(value, path, shelves.size(), in));
    });
    return shelves;
}

}  // namespace sup::layout_sections
