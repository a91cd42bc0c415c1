// The app-store stand-in: installed apps follow the controls as they change, and a details page
// is recorded as its deep link with the package id percent-encoded, so no character of the id
// can end it or add a parameter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/CreateStandInAppStore.h"
#include "platform/services/StandInControls.h"

namespace sup {
namespace {

TEST(StandInAppStore, InstalledAppsFollowTheControls) {
    StandInControls controls;
    const auto store = CreateStandInAppStore(controls);
    EXPECT_FALSE(store->HasLaunchIntent("com.maker.alpha"));
    controls.installedApps = {"com.maker.alpha"};
    EXPECT_TRUE(store->HasLaunchIntent("com.maker.alpha"));
    EXPECT_FALSE(store->HasLaunchIntent("com.maker.alph"));
    EXPECT_FALSE(store->HasLaunchIntent(""));
}

TEST(StandInAppStore, PagesAreRecordedAsEncodedDeepLinks) {
    const struct {
        std::string id;
        const char* link;
    } cases[] = {{"com.maker.alpha", "market://details?id=com.maker.alpha"},
                 {"com.a_b-c", "market://details?id=com.a_b-c"},
                 {"a&id=b", "market://details?id=a%26id%3Db"},
                 {"a b;c|d$(e)`f`", "market://details?id=a%20b%3Bc%7Cd%24%28e%29%60f%60"},
                 {"../x/y\\z", "market://details?id=..%2Fx%2Fy%5Cz"},
                 {std::string("a\0b\n", 4), "market://details?id=a%00b%0A"},
                 {"caf\xc3\xa9", "market://details?id=caf%C3%A9"},
                 {"", "market://details?id="}};
    StandInControls controls;
    const auto store = CreateStandInAppStore(controls);
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(StoreDetailsLink(c.id), c.link);
        store->OpenDetailsPage(c.id);
        expected.push_back(c.link);
    }
    EXPECT_EQ(store->OpenedPages(), expected);
}

}  // namespace
}  // namespace sup
