// What the SDK logged is what the automation state shows and what the data folder's log file
// holds, line for line, after a start of play.

#include <fstream>
#include <string>
#include <vector>

#include "app/control/StateSnapshot.h"
#include "platform/core/Services.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/CreateStandInAnalytics.h"
#include "services/EventsGame.h"

namespace sup::test {
namespace {

std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(EventsGame, TheAutomationStateAndTheLogFileShowWhatWasSent) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    Play();
    const std::vector<std::string> logged = host->services().analytics->LoggedEvents();
    ASSERT_EQ(logged, (std::vector<std::string>{"T_Started", "GP_Lvl_1_Started"}));

    const auto state = StateSnapshot(*host, logs.sink());
    EXPECT_EQ(state["analyticsLogged"].get<std::vector<std::string>>(), logged);
    ASSERT_EQ(state["analyticsEvents"].size(), logged.size());
    for (std::size_t i = 0; i < logged.size(); ++i) {
        EXPECT_EQ(state["analyticsEvents"][i]["name"], logged[i]);
        EXPECT_TRUE(state["analyticsEvents"][i]["sent"].get<bool>());
    }
    EXPECT_TRUE(state["analytics"]["initialized"].get<bool>());
    EXPECT_EQ(Lines(data / kAnalyticsLogName), logged);
}

}  // namespace
}  // namespace sup::test
