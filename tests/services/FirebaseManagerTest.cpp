// The reporter over a scripted SDK: events before the SDK is ready are dropped and start one
// more check each, a check answering "Available" opens the way for good, a failed one logs the
// status and the next event tries again; answers are taken on the main loop.

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/AnalyticsService.h"
#include "services/FirebaseManager.h"

namespace sup {
namespace {

// Each check waits for the test to answer it.
class ScriptedSdk : public AnalyticsService {
public:
    // One promise per check, in the order the checks were started. Growing the vector moves the
    // promises, which leaves the futures already handed out valid.
    std::vector<std::promise<std::string>> checks;
    std::vector<std::string> logged;

    std::future<std::string> CheckAndFixDependencies() override {
        checks.emplace_back();
        return checks.back().get_future();
    }
    void LogEvent(std::string_view name) override { logged.emplace_back(name); }
    std::vector<std::string> LoggedEvents() const override { return logged; }
};

// A world holding one reporter whose services offer the scripted SDK. The tick in SetUp starts no
// check by itself: the tests find check 0 to be the first one they cause.
struct Reporter : ::testing::Test {
    World world;
    ScriptedSdk sdk;
    FirebaseManager* reporter = nullptr;

    void SetUp() override {
        auto services = std::make_shared<Services>();
        services->analytics = &sdk;
        world.SetServices(services);
        reporter = &world.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
        world.Tick(1.0f / 60.0f);
    }
    // Answers a check by its index and runs one frame, since the reporter looks at answers only
    // while the world ticks. A promise takes one value, so each check can be answered once.
    void Answer(std::size_t check, const std::string& status) {
        sdk.checks.at(check).set_value(status);
        world.Tick(1.0f / 60.0f);
    }
};

TEST_F(Reporter, EventsBeforeTheSdkIsReadyAreDroppedAndEachStartsACheck) {
    reporter->ReportEvent("GP_Lvl_1_Started");
    reporter->ReportEvent("MP_DirectOpened_Lvl1");
    EXPECT_EQ(sdk.checks.size(), 2u);
    EXPECT_EQ(reporter->checksPending(), 2);
    Answer(0, "Available");
    Answer(1, "Available");
    EXPECT_TRUE(reporter->isFireBaseInitailized);
    EXPECT_TRUE(sdk.logged.empty()) << "dropped events are never sent later";

    reporter->ReportEvent("Lvl_1_C_Served");
    EXPECT_EQ(sdk.logged, std::vector<std::string>{"Lvl_1_C_Served"});
    EXPECT_EQ(sdk.checks.size(), 2u) << "a ready SDK starts no more checks";
    // One flag per reported event in the order of reporting: the two dropped names stay false even
    // after the SDK becomes ready.
    EXPECT_EQ(reporter->reportedEventsSent(), (std::vector<bool>{false, false, true}));
}

TEST_F(Reporter, AFailedCheckLogsItsStatusAndTheNextEventTriesAgain) {
    ScopedLogCapture log;
    reporter->InitializeFireBase();
    Answer(0, "Unavailable");
    EXPECT_FALSE(reporter->isFireBaseInitailized);
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: Unavailable"));

    // This event is itself dropped and only starts the second check, which is why the log at the
    // end holds one "T_Started" although two were reported.
    reporter->ReportEvent("T_Started");
    ASSERT_EQ(sdk.checks.size(), 2u);
    Answer(1, "Available");
    EXPECT_TRUE(reporter->isFireBaseInitailized);
    reporter->ReportEvent("T_Started");
    EXPECT_EQ(sdk.logged, std::vector<std::string>{"T_Started"});
}

TEST_F(Reporter, AnAnswerIsTakenOnTheMainLoopNotWhenItArrives) {
    reporter->InitializeFireBase();
    sdk.checks.at(0).set_value("Available");
    // The answer is already in the future here, but no frame has run since, so the flag must still
    // be off.
    EXPECT_FALSE(reporter->isFireBaseInitailized);
    world.Tick(1.0f / 60.0f);
    EXPECT_TRUE(reporter->isFireBaseInitailized);
    EXPECT_EQ(reporter->checksPending(), 0);
}

// The world gets no services of the test's own. The reporter still has to keep the name in its
// list, start nothing that fails and stay uninitialized over the next frame.
TEST(ReporterWithoutSdk, DropsEventsQuietly) {
    World world;
    FirebaseManager& reporter = world.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
    world.Tick(1.0f / 60.0f);
    reporter.ReportEvent("T_Completed");
    world.Tick(1.0f / 60.0f);
    EXPECT_FALSE(reporter.isFireBaseInitailized);
    EXPECT_EQ(reporter.reportedEvents(), std::vector<std::string>{"T_Completed"});
}

}  // namespace
}  // namespace sup
