/*
 * Loads the store layout from its JSON file and computes stocking positions. LoadStoreLayout
 * parses the file, lets ReadStoreLayout read every section, then runs the geometry checks; all of
 * these add to one error list, and a layout is handed out only if it stays empty.
 */
#include "scenes/store/StoreLayout.h"

#include <utility>

#include "content/ContentFile.h"
#include "content/ContentReader.h"
#include "scenes/store/LayoutFieldReader.h"
#include "scenes/store/StoreLayoutChecks.h"
#include "scenes/store/StoreLayoutSections.h"

namespace sup {

Vec3 StockingLayout::SpawnPoint(int line) const {
    return spawnOrigin + spawnStep * static_cast<float>(line);
}

Vec3 StockingLayout::Slot(int line, int unit) const {
    const int column = columns > 0 ? line % columns : 0;
    const int level = columns > 0 ? line / columns : 0;
    return slotOrigin + columnStep * static_cast<float>(column) +
           levelStep * static_cast<float>(level) + unitStep * static_cast<float>(unit);
}

StoreLayout ReadStoreLayout(const Json& root, ContentReader& content) {
    using namespace layout_sections;
    LayoutFieldReader in(content);
    StoreLayout layout;
    layout.navigation = ReadNavigation(root, in);
    layout.building = ReadBuilding(root, in);
    layout.shelves = ReadShelves(root, in);
    layout.counter = ReadCounter(root, in);
    layout.laptop = ReadLaptop(root, in);
    layout.cartRow = ReadCartRow(root, in);
    layout.cleaner = ReadCleaner(root, in);
    layout.customers = ReadCustomerPoints(root, in);
    layout.player = ReadPlayerPoints(root, in);
    layout.cameras = ReadCameras(root, in);
    return layout;
}

StoreLayoutLoadResult LoadStoreLayout(const std::string& dataDir) {
    StoreLayoutLoadResult result;
    const std::optional<Json> root =
        ReadContentFile(dataDir, StoreLayout::kFileName, result.errors);
    // No JSON to read: the result goes back without a layout.
    if (!root) return result;
    ContentReader in(StoreLayout::kFileName, result.errors);
    StoreLayout layout = ReadStoreLayout(*root, in);
    // The whole-store checks compare fields with each other; they need every field read.
    if (result.errors.empty()) CheckStoreGeometry(layout, in);
    if (result.errors.empty()) result.layout = std::move(layout);
    return result;
}

}  // namespace sup
