// The analytics stand-in: the check answers the controls as they stood when it began, and every
// event is appended as one line to the log file, which is kept across stand-ins.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "platform/services/CreateStandInAnalytics.h"
#include "platform/services/StandInControls.h"
#include "support/ScratchFolder.h"

namespace sup {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(StandInAnalytics, TheCheckAnswersTheControlsAtItsStart) {
    StandInControls controls;
    const auto folder = ScratchFolder("standin-analytics-check");
    std::filesystem::create_directories(folder);
    auto sdk = CreateStandInAnalytics(controls, (folder / kAnalyticsLogName).string());
    controls.analyticsDependencyStatus = "Unavailable";
    auto failed = sdk->CheckAndFixDependencies();
    controls.analyticsDependencyStatus = "Available";
    EXPECT_EQ(failed.get(), "Unavailable");
    EXPECT_EQ(sdk->CheckAndFixDependencies().get(), "Available");
}

TEST(StandInAnalytics, EventsAreAppendedOneLineEach) {
    StandInControls controls;
    const auto folder = ScratchFolder("standin-analytics-log");
    std::filesystem::create_directories(folder);
    const auto path = folder / kAnalyticsLogName;
    {
        auto sdk = CreateStandInAnalytics(controls, path.string());
        sdk->LogEvent("GP_Lvl_1_Started");
        sdk->LogEvent("B_C_T1_United\nStates");
        EXPECT_EQ(sdk->LoggedEvents().size(), 2u);
    }
    auto next = CreateStandInAnalytics(controls, path.string());
    next->LogEvent("T_Completed");
    EXPECT_EQ(ReadAll(path), "GP_Lvl_1_Started\nB_C_T1_United States\nT_Completed\n");
    std::filesystem::remove_all(folder);
}

// A kill in the middle of an append leaves a line without its break: the next run cuts it off
// instead of gluing its first event to it; a log that is whole is kept as it is.
TEST(StandInAnalytics, ATornLastLineIsCutOffAtTheNextStart) {
    StandInControls controls;
    const auto folder = ScratchFolder("standin-analytics-torn");
    std::filesystem::create_directories(folder);
    const auto path = folder / kAnalyticsLogName;
    for (const auto& [left, kept] : {std::pair{"T_Started\nT_Sho", "T_Started\n"},
                                     std::pair{"T_Sho", ""},
                                     std::pair{"T_Started\n", "T_Started\n"}}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << left;
        auto sdk = CreateStandInAnalytics(controls, path.string());
        sdk->LogEvent("T_Shop_Opened");
        EXPECT_EQ(ReadAll(path), std::string(kept) + "T_Shop_Opened\n") << "left: " << left;
    }
    std::filesystem::remove_all(folder);
}

TEST(StandInAnalytics, AnUnwritableLogLosesNoEventInMemory) {
    StandInControls controls;
    const auto folder = ScratchFolder("standin-analytics-nolog");
    auto sdk = CreateStandInAnalytics(controls, (folder / "missing" / kAnalyticsLogName).string());
    sdk->LogEvent("T_Started");
    EXPECT_EQ(sdk->LoggedEvents(), std::vector<std::string>{"T_Started"});
}

}  // namespace
}  // namespace sup
