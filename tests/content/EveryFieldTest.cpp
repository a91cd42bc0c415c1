// Every value in the shipped files is read and checked: nulling any one of them is reported
// at exactly its path, and the readers never fall over on it.

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "content/AdPacingReader.h"
#include "content/CartsReader.h"
#include "content/CatalogueReader.h"
#include "content/ContentFiles.h"
#include "content/DevicesReader.h"
#include "content/EconomyReader.h"
#include "content/LevelsReader.h"
#include "content/TextsReader.h"
#include "content/TutorialReader.h"
#include "support/JsonPath.h"
#include "support/ShippedData.h"

namespace sup {
namespace {

// Reads each listed file once intact, which must give no errors, and then once for every path in
// it with the value there set to null. A FileReader row pairs a file name with a lambda calling
// that file's reader, so one test body serves all rows. Every pass gets a new ContentErrors and
// ContentReader, so an error found in a broken pass belongs to that pass. The intact pass comes
// first because an error already there would prove nothing about the nulled value.
struct FileReader {
    const char* file;
    std::function<void(const Json&, ContentReader&)> read;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const FileReader& r, std::ostream* os) {
    *os << r.file;
}

Json LoadShipped(const char* file) {
    std::ifstream in(test::ShippedDataDir() + "/" + file);
    std::ostringstream text;
    text << in.rdbuf();
    Json::ParseResult parsed = Json::Parse(text.str());
    EXPECT_TRUE(parsed) << file << ": " << parsed.error;
    // A file that does not parse fails the test here, and the test goes on with an empty object.
    return parsed ? *parsed.value : Json::MakeObject();
}

class EveryField : public ::testing::TestWithParam<FileReader> {};

TEST_P(EveryField, NullAnywhereIsReportedAtItsPath) {
    const FileReader& reader = GetParam();
    const Json shipped = LoadShipped(reader.file);
    {
        ContentErrors errors;
        ContentReader in(reader.file, errors);
        reader.read(shipped, in);
        ASSERT_TRUE(errors.empty()) << JoinMessages(errors);
    }
    const std::vector<std::string> paths = test::AllPaths(shipped);
    // With no paths the loop below would pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // A new copy each time, so that exactly one value is null; nulling in place would pile up
        // from path to path.
        Json broken = shipped;
        *test::Locate(broken, path) = Json();
        ContentErrors errors;
        ContentReader in(reader.file, errors);
        reader.read(broken, in);
        bool named = false;
        // Other errors may come along with it; what counts is that one of them carries exactly
        // this path.
        for (const ContentError& error : errors) named |= error.field == path;
        EXPECT_TRUE(named) << reader.file << ": nulling " << path << " gave:\n"
                           << JoinMessages(errors);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, EveryField,
    ::testing::Values(FileReader{ContentFiles::kCatalogue,
                                 [](const Json& j, ContentReader& in) { ReadCatalogue(j, in); }},
                      FileReader{ContentFiles::kCarts,
                                 [](const Json& j, ContentReader& in) { ReadCarts(j, in); }},
                      FileReader{ContentFiles::kLevels,
                                 [](const Json& j, ContentReader& in) { ReadLevels(j, in); }},
                      FileReader{ContentFiles::kTutorial,
                                 [](const Json& j, ContentReader& in) { ReadTutorial(j, in); }},
                      FileReader{ContentFiles::kDevices,
                                 [](const Json& j, ContentReader& in) { ReadDevices(j, in); }},
                      FileReader{ContentFiles::kTexts,
                                 [](const Json& j, ContentReader& in) { ReadTexts(j, in); }},
                      FileReader{
                          ContentFiles::kEconomy,
                          [](const Json& j, ContentReader& in) { ReadEconomyDefaults(j, in); }},
                      FileReader{ContentFiles::kAdPacing,
                                 [](const Json& j, ContentReader& in) { ReadAdPacing(j, in); }}),
    [](const ::testing::TestParamInfo<FileReader>& info) {
        std::string name = info.param.file;
        // Test names may not hold a dot, so the name is cut there: "levels.json" becomes "levels".
        return name.substr(0, name.find('.'));
    });

}  // namespace
}  // namespace sup
