// Broken copies of the shipped data: each is rejected with a message that names the file, the
// field and the reason, and the game gets no content to start with.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/LoadGameContent.h"
#include "engine/storage/RefusedFiles.h"
#include "support/ContentCopy.h"
#include "support/JsonPath.h"

namespace sup {
namespace {

using test::ContentCopy;
using test::Erase;
using test::Locate;

// Damages a fresh copy of the shipped content in one known way, loads it, and checks that the
// loader refuses it with an error for the right file and field. The table drives most of this:
// each row pairs an edit, usually made by SetField or EraseField, with the error it should cause,
// and one parameterised test runs them all. Separate tests put special files in place of a content
// file, break several files at once, fix the message format and load a folder that does not exist.
struct BrokenCase {
    const char* name;
    const char* file;
    std::function<void(const ContentCopy&)> breakIt;
    const char* field;   // expected field path ("" for the whole file)
    const char* reason;  // expected to appear in the reason
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Failures then show the case's name instead of a dump of the struct's bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

// Sets one field of a copied file.
std::function<void(const ContentCopy&)> SetField(const char* file, const char* path, Json value) {
    // The edit runs long after SetField has returned, so everything is captured by value. For file
    // and path that copies only the pointers, so callers must pass strings that live on, such as
    // the literals used here. The inner lambda borrows by reference and must not outlive the Edit
    // call.
    return [=](const ContentCopy& copy) {
        copy.Edit(file, [&](Json& root) {
            Json* target = Locate(root, path);
            // A path that is not in the file would give a null target, and the assertion stops
            // before it is dereferenced. It leaves only this inner lambda: the test is marked as
            // failed but still goes on to load the copy.
            ASSERT_NE(target, nullptr) << path;
            *target = value;
        });
    };
}

std::function<void(const ContentCopy&)> EraseField(const char* file, const char* path) {
    return [=](const ContentCopy& copy) {
        // Asserting on the result exposes a path that no longer matches the shipped data, which
        // would otherwise leave the file unbroken. Erasing a list's last entry is how the count
        // cases work: without shelves[12], 12 of 13 shelves remain.
        copy.Edit(file, [&](Json& root) { ASSERT_TRUE(Erase(root, path)) << path; });
    };
}

Json IntList(std::vector<int> values) {
    Json list = Json::MakeArray();
    for (int v : values) list.Push(v);
    return list;
}

// The file column names where the error is reported, which need not be the file that was edited.
// Values are picked to break one rule against the shipped numbers, so changing the shipped data
// can invalidate a case. For example, screenResolutions[2] is 1920 wide, so a height of 1440 gives
// the expected ratio of 1.33, and giving entry 6 the same width makes it a duplicate of entry 2. A
// shelfPrice of 1900 is by itself below the 2000 starting cash, so that case relies on other costs
// being added to it.
const std::vector<BrokenCase>& Cases() {
    static const std::vector<BrokenCase> cases = {
        // Whole files.
        {"MissingFile", "carts.json", [](const ContentCopy& c) { c.Remove("carts.json"); }, "",
         "missing file"},
        {"NotJson", "catalogue.json",
         [](const ContentCopy& c) { c.WriteText("catalogue.json", "{\"shelves\": [ {"); }, "",
         "not valid JSON"},
        {"EmptyFile", "texts.json", [](const ContentCopy& c) { c.WriteText("texts.json", ""); }, "",
         "not valid JSON"},
        {"NotAnObject", "levels.json",
         [](const ContentCopy& c) { c.WriteText("levels.json", "[]"); }, "",
         "must hold a JSON object"},
        // Catalogue.
        {"MissingField", "catalogue.json",
         EraseField("catalogue.json", "shelves[3].products[7].buyingPrice"),
         "shelves[3].products[7].buyingPrice", "missing"},
        {"TextWhereNumber", "catalogue.json",
         SetField("catalogue.json", "shelves[1].shelfPrice", "600"), "shelves[1].shelfPrice",
         "must be a whole number ≥ 0"},
        {"FractionalPrice", "catalogue.json",
         SetField("catalogue.json", "shelves[0].products[2].buyingPrice", 8.5),
         "shelves[0].products[2].buyingPrice", "must be a whole number ≥ 0"},
        {"NegativePrice", "catalogue.json",
         SetField("catalogue.json", "shelves[4].shelfPrice", -10), "shelves[4].shelfPrice",
         "must be a whole number ≥ 0"},
        {"NegativeQuantity", "catalogue.json",
         SetField("catalogue.json", "shelves[6].products[0].availableQuantity", -1),
         "shelves[6].products[0].availableQuantity", "must be a whole number ≥ 0"},
        {"NumberWhereName", "catalogue.json", SetField("catalogue.json", "shelves[2].shelfName", 5),
         "shelves[2].shelfName", "must be a text"},
        {"TextWhereFlag", "catalogue.json",
         SetField("catalogue.json", "shelves[2].lockedStatus", "yes"), "shelves[2].lockedStatus",
         "must be true or false"},
        {"ObjectWhereList", "catalogue.json",
         SetField("catalogue.json", "shelves[5].products", Json::MakeObject()),
         "shelves[5].products", "must be a list"},
        {"TwelveShelves", "catalogue.json", EraseField("catalogue.json", "shelves[12]"), "shelves",
         "13 shelves expected, found 12"},
        {"NineProducts", "catalogue.json", EraseField("catalogue.json", "shelves[8].products[9]"),
         "shelves[8].products", "at least 10 products expected, found 9"},
        {"UnknownShape", "catalogue.json",
         SetField("catalogue.json", "shelves[0].products[1].icon.shape", "sphere"),
         "shelves[0].products[1].icon.shape", "must be one of box, bottle"},
        {"BadColour", "catalogue.json",
         SetField("catalogue.json", "shelves[0].products[1].icon.color", "#12345"),
         "shelves[0].products[1].icon.color", "#RRGGBB"},
        {"LongLetter", "catalogue.json",
         SetField("catalogue.json", "shelves[0].products[1].icon.letter", "Co"),
         "shelves[0].products[1].icon.letter", "single letter"},
        {"ZeroScale", "catalogue.json",
         SetField("catalogue.json", "shelves[3].products[0].itemsScanningScale", 0),
         "shelves[3].products[0].itemsScanningScale", "must be a number > 0"},
        {"CheckoutValueDiffers", "catalogue.json",
         SetField("catalogue.json", "shelves[1].products[0].itemPrice", 99),
         "shelves[1].products[0].itemPrice", "must equal buyingPrice"},
        {"DuplicateProductName", "catalogue.json",
         SetField("catalogue.json", "shelves[1].products[3].itemName", "Potato Chips"),
         "shelves[1].products[3].itemName", "already the name of shelves[1].products[0]"},
        // Carts.
        {"FourCartTypes", "carts.json", EraseField("carts.json", "cartTypes[4]"), "cartTypes",
         "5 cart types expected, found 4"},
        {"CartTypeOutOfPlace", "carts.json", SetField("carts.json", "cartTypes[2].cartType", 4),
         "cartTypes[2].cartType", "must be 3"},
        {"SixCartsOwned", "carts.json", SetField("carts.json", "cartTypes[1].maxAvailableCarts", 6),
         "cartTypes[1].maxAvailableCarts", "must be a whole number from 0 to 5"},
        {"MoreProductsThanSlots", "carts.json",
         SetField("carts.json", "cartTypes[0].maxNumberOfItemsToPick", 5),
         "cartTypes[0].maxNumberOfItemsToPick", "must not exceed cartItemsCapacity (4)"},
        {"TooFewProductsForItsShelves", "carts.json",
         SetField("carts.json", "cartTypes[4].maxNumberOfItemsToPick", 4),
         "cartTypes[4].maxNumberOfItemsToPick", "must be a whole number from 5 to 100"},
        // Levels.
        {"TwelveLevels", "levels.json", EraseField("levels.json", "levels[12]"), "levels",
         "13 levels expected, found 12"},
        {"CustomerTypeSix", "levels.json",
         SetField("levels.json", "levels[5].nextCustomerType[1]", 6),
         "levels[5].nextCustomerType[1]", "must be a whole number from 0 to 5"},
        {"TypeTheShopDoesNotSell", "levels.json",
         SetField("levels.json", "levels[2].nextCustomerType[0]", 4),
         "levels[2].nextCustomerType[0]", "shop sells only cart types 1 to 2"},
        {"TutorialLevelSendsTypeTwo", "levels.json",
         SetField("levels.json", "levels[1].nextCustomerType", IntList({2, 1})),
         "levels[1].nextCustomerType[0]", "tutorial levels send only type 1"},
        {"SequenceOfOne", "levels.json",
         SetField("levels.json", "levels[4].nextCustomerType", IntList({1})),
         "levels[4].nextCustomerType", "at least 2 entries expected"},
        {"SequenceSendsNobody", "levels.json",
         SetField("levels.json", "levels[4].nextCustomerType", IntList({0, 0, 3})),
         "levels[4].nextCustomerType", "sends no customer"},
        {"FirstLevelQuota", "levels.json",
         SetField("levels.json", "levels[0].numberOfCustomersNeedToServe", 5),
         "levels[0].numberOfCustomersNeedToServe", "must be 3"},
        {"ZeroQuota", "levels.json",
         SetField("levels.json", "levels[7].numberOfCustomersNeedToServe", 0),
         "levels[7].numberOfCustomersNeedToServe", "must be a whole number from 1"},
        {"NoPatience", "levels.json",
         SetField("levels.json", "levels[3].waitTimeOfCustomerAtQueueTop", 0),
         "levels[3].waitTimeOfCustomerAtQueueTop", "must be a number > 0"},
        {"CartTypeLocksAgain", "levels.json",
         SetField("levels.json", "levels[9].purchaseableCartId", 2), "levels[9].purchaseableCartId",
         "must not be lower than the level before"},
        {"UnknownCartType", "levels.json",
         SetField("levels.json", "levels[9].purchaseableCartId", 5), "levels[9].purchaseableCartId",
         "must be a whole number from 0 to 4"},
        {"WrongUnlockLevel", "levels.json", SetField("levels.json", "cartUnlockLevels[2]", 5),
         "cartUnlockLevels[2]", "must be 4"},
        // Tutorial.
        {"ThreeItemLists", "tutorial.json",
         EraseField("tutorial.json", "tutorialCustomerItemIds[3]"), "tutorialCustomerItemIds",
         "4 item lists expected, found 3"},
        {"ItemBeyondTen", "tutorial.json",
         SetField("tutorial.json", "tutorialItemsForCustomerTwo[0]", 10),
         "tutorialItemsForCustomerTwo[0]", "must be a whole number from 0 to 9"},
        {"ListShorterThanPurchase", "tutorial.json",
         SetField("tutorial.json", "tutorialCustomerItemIds[2].tutorialCustomers", IntList({0, 1})),
         "tutorialCustomerItemIds[2].tutorialCustomers",
         "holds 2 entries but a type 1 customer buys 3"},
        {"TutorialCustomerFindsShelfEmpty", "tutorial.json",
         SetField("tutorial.json", "tutorialCustomerItemIds[1].tutorialCustomers",
                  IntList({0, 0, 0})),
         "tutorialCustomerItemIds[1].tutorialCustomers[2]",
         "out of stock when the second customer of level 1 picks it"},
        {"LessonCustomerFindsEverything", "tutorial.json",
         [](const ContentCopy& c) {
             // The lesson needs a customer who misses something. Two units of each of products 5,
             // 6 and 7 leave nothing missing, so the error appears against the customer's list in
             // tutorial.json although the stock in catalogue.json was changed.
             c.Edit("catalogue.json", [](Json& root) {
                 for (const char* path : {"shelves[0].products[5].availableQuantity",
                                          "shelves[0].products[6].availableQuantity",
                                          "shelves[0].products[7].availableQuantity"}) {
                     *Locate(root, path) = 2;
                 }
             });
         },
         "tutorialCustomerItemIds[3].tutorialCustomers", "missing-items lesson never starts"},
        {"LessonNeedsUnorderedProduct", "tutorial.json",
         SetField("tutorial.json", "tutorialCustomerItemIds[3].tutorialCustomers",
                  IntList({5, 3, 6})),
         "tutorialCustomerItemIds[3].tutorialCustomers[1]", "lesson orders only products 5 to 9"},
        {"LessonWantsTwoOfOne", "tutorial.json",
         SetField("tutorial.json", "tutorialCustomerItemIds[3].tutorialCustomers",
                  IntList({5, 5, 6})),
         "tutorialCustomerItemIds[3].tutorialCustomers",
         "more often than the lesson's single unit"},
        {"TutorialUnaffordable", "catalogue.json",
         SetField("catalogue.json", "shelves[0].shelfPrice", 1900), "shelves[0]",
         "more than the 2000 starting cash"},
        // Devices.
        {"ElevenProfiles", "devices.json",
         [](const ContentCopy& c) {
             // The higher index goes first because erasing shifts later entries down. With 13
             // profiles, erasing 11 first would leave 12 entries, and the path ending in [12]
             // would match nothing. In this order 11 remain, one below the minimum. The results of
             // Erase are not checked here, unlike in EraseField.
             c.Edit("devices.json", [](Json& root) {
                 Erase(root, "screenResolutions[12]");
                 Erase(root, "screenResolutions[11]");
             });
         },
         "screenResolutions", "at least 12 profiles expected"},
        {"PhoneFallbackIsATablet", "devices.json",
         SetField("devices.json", "screenResolutions[2].height", 1440), "screenResolutions[2]",
         "phone fallback and needs an aspect ratio from 1.5 to below 2, found 1.33"},
        {"SameScreenTwice", "devices.json",
         SetField("devices.json", "screenResolutions[6].width", 1920), "screenResolutions[6]",
         "is already listed at index 2"},
        {"FlatFieldOfView", "devices.json",
         SetField("devices.json", "predefinedScreenResolutions[0].fov", 180),
         "predefinedScreenResolutions[0].fov", "must be a number > 0 and ≤ 179"},
        {"MissingPadding", "devices.json",
         EraseField("devices.json", "screenResolutions[4].padding.top"),
         "screenResolutions[4].padding.top", "missing"},
        // Texts and settings.
        {"EightAlerts", "texts.json", EraseField("texts.json", "alertData[8]"), "alertData",
         "at least 9 alerts expected, found 8"},
        {"EmptyShownInstruction", "texts.json", SetField("texts.json", "instructionsText[2]", ""),
         "instructionsText[2]", "must not be empty"},
        {"NumberGluedToAlertBody", "texts.json",
         SetField("texts.json", "alertData[3].AlertBodyText", "Unlocks at level"),
         "alertData[3].AlertBodyText", "must end with a space"},
        {"ThreeBubbleSizes", "texts.json", EraseField("texts.json", "instructionPanel[3]"),
         "instructionPanel", "4 sizes expected"},
        {"LoudMusic", "economy.json", SetField("economy.json", "musicValue", 1.5), "musicValue",
         "must be a number from 0 to 1"},
        {"LoadAfterShow", "adpacing.json", SetField("adpacing.json", "durrantionOfLoadAd", 200),
         "durrantionOfLoadAd", "must be below timeForAd (180)"},
    };
    // The table is a function-local static, so it is built on the first call, even during test
    // registration, and the returned reference stays valid until the program exits.
    return cases;
}

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, IsRejectedWithFileFieldAndReason) {
    const BrokenCase& c = GetParam();
    // Each case gets its own copy, so no edit carries over into another case and the order of the
    // table does not matter.
    ContentCopy copy;
    c.breakIt(copy);
    const ContentLoadResult result = LoadGameContent(copy.dir());
    ASSERT_FALSE(result) << "a broken copy must not give content";
    ASSERT_FALSE(result.errors.empty());
    const std::string message = result.Message();
    bool found = false;
    for (const ContentError& error : result.errors) {
        // File and field must match exactly, so an error reported one level too high or too low
        // does not count. An empty field stands for the whole file and matches only errors that
        // name no field.
        if (error.file != c.file || error.field != c.field) continue;
        // The reason only has to contain the expected words, so a row can leave out the rest of
        // the sentence. "#RRGGBB" is enough for the bad colour.
        if (error.reason.find(c.reason) == std::string::npos) continue;
        found = true;
        // The combined message must carry the matching error's full text, not just list it in the
        // result.
        EXPECT_NE(message.find(error.Message()), std::string::npos);
    }
    // One matching error is enough. An edit may break further rules as well, and those extra
    // errors do not fail the case, but the whole message is printed if the expected one is absent.
    EXPECT_TRUE(found) << "expected " << c.file << ": " << c.field << ": " << c.reason << "\ngot:\n"
                       << message;
}

// The generator puts the case name into the test name instead of an index, so a single case can be
// picked with a filter. GoogleTest needs these names to be unique and made of letters, digits or
// underscores, which applies to every new row.
INSTANTIATE_TEST_SUITE_P(Table, BrokenContent, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             return std::string(info.param.name);
                         });

// The parameters come from the storage tests' list of refused files. Each one brings a function
// that creates the special file and the reason expected for it.
class SpecialContentFile : public ::testing::TestWithParam<storage_test::RefusedFile> {};

// A folder, FIFO or device where a content file belongs is named for what it is, at once.
TEST_P(SpecialContentFile, IsRejectedSayingWhatItIs) {
    ContentCopy copy;
    // The regular file has to go first so that the special one can be created under the same name.
    // The other content files stay as they are, which is why exactly one error is expected below.
    copy.Remove("economy.json");
    GetParam().make(copy.dir() + "/economy.json");
    const ContentLoadResult result = LoadGameContent(copy.dir());
    ASSERT_FALSE(result);
    // This must stop the test on a mismatch, because the next checks index the first error.
    ASSERT_EQ(result.errors.size(), 1u) << result.Message();
    EXPECT_EQ(result.errors[0].file, "economy.json");
    // The whole reason is compared here, including the path in brackets after it, so a change to
    // its wording or punctuation fails the test.
    EXPECT_EQ(result.errors[0].reason,
              std::string(GetParam().reason) + " (" + copy.dir() + "/economy.json)");
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialContentFile,
                         ::testing::ValuesIn(storage_test::RefusedFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// Three files are broken in three ways: absent, unparsable, and valid JSON with a wrong value. All
// three must appear in one message, so the loader may not stop at the first failure or skip field
// checks because another file could not be read.
TEST(BrokenContentReport, NamesEveryBrokenFileInOneRun) {
    ContentCopy copy;
    copy.Remove("carts.json");
    copy.WriteText("texts.json", "not json");
    // SetField only returns the edit, and the second pair of parentheses applies it to this copy
    // at once.
    SetField("economy.json", "soundValue", "loud")(copy);
    const ContentLoadResult result = LoadGameContent(copy.dir());
    ASSERT_FALSE(result);
    const std::string message = result.Message();
    EXPECT_NE(message.find("carts.json: missing file"), std::string::npos) << message;
    EXPECT_NE(message.find("texts.json: not valid JSON"), std::string::npos) << message;
    EXPECT_NE(message.find("economy.json: soundValue: must be a number from 0 to 1"),
              std::string::npos)
        << message;
}

// The parts are joined by a colon and a space. When the field is empty its separator goes too, so
// a whole-file error reads "carts.json: missing file" without a doubled colon.
TEST(BrokenContentReport, MessageReadsFileFieldReason) {
    const ContentError error{"catalogue.json", "shelves[3].products[7].buyingPrice", "missing"};
    EXPECT_EQ(error.Message(), "catalogue.json: shelves[3].products[7].buyingPrice: missing");
    const ContentError whole{"carts.json", "", "missing file"};
    EXPECT_EQ(whole.Message(), "carts.json: missing file");
}

// A missing folder gives one error per content file rather than a single error for the folder. The
// 8 matches the eight JSON files broken in the table above, so adding a content file means raising
// it. The relative path assumes that the working directory has no folder of that name.
TEST(BrokenContentReport, MissingFolderIsReportedPerFile) {
    const ContentLoadResult result = LoadGameContent("no-such-content-folder");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.errors.size(), 8u) << result.Message();
    for (const ContentError& error : result.errors) {
        EXPECT_NE(error.reason.find("missing file"), std::string::npos) << error.Message();
    }
}

}  // namespace
}  // namespace sup
