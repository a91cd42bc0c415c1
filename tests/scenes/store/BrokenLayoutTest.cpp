// Broken copies of the store layout: each is rejected with a message naming the file, the field
// and the reason, and no layout is handed out.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/storage/RefusedFiles.h"
#include "scenes/store/StoreLayout.h"
#include "support/ContentCopy.h"
#include "support/JsonPath.h"

namespace sup {
namespace {

using test::ContentCopy;
using test::Erase;
using test::Locate;

// One way to spoil the layout and the message it must cause. The file is edited when breakIt is
// set, overwritten when text is set, and deleted when both are null.
struct BrokenCase {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(Json&)> breakIt;  // null: the file itself is replaced or removed
    const char* text;                    // written instead of the file when not null
    const char* expected;                // must appear in the message
};

// gtest finds this by argument-dependent lookup and prints the case by name; otherwise it would
// dump the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

// A point or size as the layout writes it: a list of three numbers.
Json Vec(float x, float y, float z) {
    return Json(Json::Array{Json(x), Json(y), Json(z)});
}

// Gives an edit that replaces the value at the path. The edit runs after this call has returned,
// so it captures by copy; the path is kept as a pointer and must outlive it, as a string literal
// does. A path that is not in the file fails the test, so a renamed field cannot go unnoticed.
std::function<void(Json&)> Set(const char* path, Json value) {
    return [=](Json& root) {
        Json* target = Locate(root, path);
        ASSERT_NE(target, nullptr) << path;
        *target = value;
    };
}

// Gives an edit that deletes the value at the path. In a list the count falls by one: without
// queuePositions[7], 7 of 8 entries are left.
std::function<void(Json&)> Remove(const char* path) {
    return [=](Json& root) { ASSERT_TRUE(Erase(root, path)) << path; };
}

// Gives an edit that adds a copy of an element already in the file to the end of a list. The copy
// is valid in itself, so the length of the list is what gets rejected: two models become three.
std::function<void(Json&)> Append(const char* path, const char* copyOf) {
    return [=](Json& root) {
        Json* list = Locate(root, path);
        const Json* element = Locate(root, copyOf);
        ASSERT_TRUE(list && element) << path;
        list->Push(*element);
    };
}

class BrokenLayout : public ::testing::TestWithParam<BrokenCase> {};

// Each case spoils its own fresh copy of the content, so the cases do not affect each other.
TEST_P(BrokenLayout, IsRejectedWithFileFieldAndReason) {
    const BrokenCase& c = GetParam();
    ContentCopy copy;
    if (c.breakIt) copy.Edit(StoreLayout::kFileName, c.breakIt);
    if (c.text) copy.WriteText(StoreLayout::kFileName, c.text);
    // Neither an edit nor a text: the case is about the file being absent.
    if (!c.breakIt && !c.text) copy.Remove(StoreLayout::kFileName);
    const StoreLayoutLoadResult loaded = LoadStoreLayout(copy.dir());
    EXPECT_FALSE(loaded);
    // Looks for the expected text anywhere in the message, so a case may give only the part that
    // matters.
    EXPECT_NE(loaded.Message().find(c.expected), std::string::npos) << loaded.Message();
}

// Each case breaks one thing in a layout that is otherwise sound, so the message can be traced to
// it. Limits are tried from just outside: a size of 0 where it must be above 0, 3 models where 2
// are allowed, 7 places where 8 are needed. The field named may be the partner of the one changed:
// removing a spawn point leaves 4, and the message blames the templates, which no longer match.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLayout,
    ::testing::Values(
        BrokenCase{"MissingFile", nullptr, nullptr, "store_layout.json: missing file"},
        BrokenCase{"NotJson", nullptr, "{ \"shelves\": [", "store_layout.json: not valid JSON"},
        BrokenCase{"MissingSection", Remove("laptop"), nullptr,
                   "store_layout.json: laptop: missing"},
        BrokenCase{"ThreeShelfModels", Append("shelves[3].models", "shelves[3].models[0]"), nullptr,
                   "shelves[3].models: from 1 to 2 entries expected, found 3"},
        BrokenCase{"ShelfIdOutOfOrder", Set("shelves[5].shelfId", Json(7)), nullptr,
                   "shelves[5].shelfId: must equal its place in the list (5)"},
        BrokenCase{"FlatCounter", Set("counter.body.size[1]", Json(0)), nullptr,
                   "counter.body.size[1]: must be a number > 0"},
        BrokenCase{"PointNotAVector", Set("customers.avoidancePoints[1]", Json("here")), nullptr,
                   "customers.avoidancePoints[1]: must be a list of 3 numbers"},
        BrokenCase{"ShortQueue", Remove("customers.queuePositions[7]"), nullptr,
                   "customers.queuePositions: at least 8 entries expected, found 7"},
        BrokenCase{"CustomerTemplateWithoutSpawnPoint", Remove("customers.spawnPoints[4]"), nullptr,
                   "customers.look.templates: must have one template per spawn point (4)"},
        BrokenCase{"CustomerShorterThanWide", Set("customers.look.height", Json(0.5)), nullptr,
                   "customers.look.height: must be at least twice the radius"},
        BrokenCase{"RouteOfThreePoints", Remove("counter.curvePositions[2][3]"), nullptr,
                   "counter.curvePositions[2]: must be a list of exactly 4 points"},
        BrokenCase{"FourCartModels", Remove("cartRow.types[2].models[4]"), nullptr,
                   "cartRow.types[2].models: at least 5 entries expected, found 4"},
        BrokenCase{"NegativeCellSize", Set("navigation.bake.cellSize", Json(-1)), nullptr,
                   "navigation.bake.cellSize: must be a number > 0"},
        BrokenCase{"CameraLooksAtItself", Set("cameras.counter.lookAt", Vec(8.2f, 2.2f, 14.95f)),
                   nullptr, "cameras.counter.lookAt: must differ from the position"},
        BrokenCase{"BadColour", Set("building.walls[0].color", Json("red")), nullptr,
                   "building.walls[0].color: must be a colour"},
        BrokenCase{"ScanBoundPastTheEnd", Set("counter.dragBounds.newXMin", Json(10)), nullptr,
                   "counter.dragBounds.newXMin: must lie from xMin"},
        BrokenCase{"ExitInsideTheCounter", Set("customers.exitPoint.position", Vec(8.5f, 0, 13.4f)),
                   nullptr, "customers.exitPoint: stands within 0.35"},
        BrokenCase{"WaitingPointOutdoorsOffThePavement",
                   Set("customers.waitingPoints[0].position", Vec(30, 0, 10)), nullptr,
                   "customers.waitingPoints[0]: must stand on the floor"},
        BrokenCase{"ExitFromScanningInsideTheVolume",
                   Set("player.exitFromScanning.position", Vec(8.2f, 0, 14.8f)), nullptr,
                   "player.exitFromScanning: must lie clear of counter.particleVolume"},
        BrokenCase{"ScanningOutsideTheVolume", Set("player.scanning.position", Vec(8.2f, 0, 16.5f)),
                   nullptr, "player.scanning: must lie inside counter.particleVolume"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// Puts something other than a usable file at the layout's path, one kind per parameter, as
// supplied by RefusedFiles.
class SpecialLayoutFile : public ::testing::TestWithParam<storage_test::RefusedFile> {};

TEST_P(SpecialLayoutFile, IsRejectedSayingWhatItIs) {
    ContentCopy copy;
    // The real file has to go first, as make creates its own entry at the same path.
    copy.Remove(StoreLayout::kFileName);
    const std::string path = copy.dir() + "/" + StoreLayout::kFileName;
    GetParam().make(path);
    const StoreLayoutLoadResult loaded = LoadStoreLayout(copy.dir());
    EXPECT_FALSE(loaded);
    // The whole message is compared: the file's name, the reason for this kind and the full path
    // in brackets.
    EXPECT_EQ(loaded.Message(),
              std::string(StoreLayout::kFileName) + ": " + GetParam().reason + " (" + path + ")");
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialLayoutFile,
                         ::testing::ValuesIn(storage_test::RefusedFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sup
