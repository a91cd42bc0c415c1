// The country lookup against a local lookup service: the tiers and the two events, the stored
// flag, answers without a country, garbage and huge answers, errors with the run's two retries
// in all, and the lookup that follows every available analytics check.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/CreateStandInAnalytics.h"
#include "platform/services/StandInControls.h"
#include "platform/storage/CreateDiskFileStore.h"
#include "platform/storage/CreateJsonPreferences.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Preferences.h"
#include "platform/web/CreateCurlHttpClient.h"
#include "services/CountryTiers.h"
#include "services/FirebaseManager.h"
#include "services/Locating.h"
#include "support/AnsweredSteps.h"
#include "support/LocalWebServer.h"
#include "support/ScratchFolder.h"

namespace sup {
namespace {

// Tier 4 is the result for any name outside the three lists. A lower-case letter, a missing space
// or a trailing space is enough to fall there: "United States" is 1, "United States " is 4.
TEST(CountryTier, NamesAreComparedExactly) {
    const struct {
        const char* name;
        int tier;
    } cases[] = {{"United States", 1}, {"United Kingdom", 1}, {"New Zealand", 1},
                 {"Bosnia and Herzegovina", 2}, {"South Korea", 2}, {"Vanuatu", 2},
                 {"Trinidad and Tobago", 3}, {"India", 3}, {"Zambia", 3},
                 {"united states", 4}, {"UnitedStates", 4}, {"United States ", 4},
                 {"Untied States", 4}, {"Antarctica", 4}, {"", 4}};
    for (const auto& c : cases) EXPECT_EQ(CountryTier(c.name), c.tier) << c.name;
    // The sizes catch an entry dropped from or added to a list that the sampled names above would
    // not notice.
    EXPECT_EQ(TierOneCountries().size(), 19u);
    EXPECT_EQ(TierTwoCountries().size(), 63u);
    EXPECT_EQ(TierThreeCountries().size(), 64u);
}

// Whatever is not a usable answer becomes an empty string rather than an error. The last body
// holds a complete country member but lacks the closing brace, so the whole document is rejected
// and "Spain" is not taken from it.
TEST(CountryAnswer, OnlyAStringCountryOfAnObjectCounts) {
    const struct {
        const char* body;
        const char* country;
    } cases[] = {{R"({"country":"United States"})", "United States"},
                 {R"({"status":"fail"})", ""},
                 {R"({"country":7})", ""},
                 {R"(["country","Spain"])", ""},
                 {"<html>", ""},
                 {"", ""},
                 {R"({"country":"Spain")", ""}};
    for (const auto& c : cases) EXPECT_EQ(ParseCountryAnswer(c.body), c.country) << c.body;
}

// Services holds plain pointers to objects this fixture owns. A test that replaces one of them
// must point Services at the new object before the world is stepped again.
struct Lookup : ::testing::Test {
    LocalWebServer web;
    std::mutex mutex;
    std::string answer = R"({"country":"United States"})";
    int status = 200;
    int requests = 0;
    std::string lastQuery;

    std::filesystem::path folder = ScratchFolder("locating");
    std::unique_ptr<FileStore> files;
    std::unique_ptr<Preferences> preferences;
    StandInControls controls;
    std::unique_ptr<AnalyticsService> sdk;
    std::unique_ptr<HttpClient> client = CreateCurlHttpClient();
    std::shared_ptr<Services> services = std::make_shared<Services>();
    std::unique_ptr<World> world;

    void SetUp() override {
        // The retry count is static and outlives the worlds. Without this reset a test would start
        // with the retries an earlier one had already spent.
        Locating::count = 0;
        web.server.Get("/json/", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a thread of the server while the test steps the world, so the
            // count changes under the same lock that Requests() takes.
            const std::lock_guard lock(mutex);
            ++requests;
            lastQuery = req.get_param_value("fields");
            res.status = status;
            res.set_content(answer, "application/json");
        });
        web.Start();
        // The folder has to exist before the file store and the analytics log are opened in it.
        std::filesystem::create_directories(folder);
        files = CreateDiskFileStore(folder.string());
        preferences = CreateJsonPreferences(*files);
        sdk = CreateStandInAnalytics(controls, (folder / kAnalyticsLogName).string());
        services->analytics = sdk.get();
        services->web = client.get();
        services->preferences = preferences.get();
    }
    void TearDown() override {
        // The world goes first, while the services its components use still exist, and the folder
        // is removed after that.
        world.reset();
        std::filesystem::remove_all(folder);
    }
    // Each call replaces the previous world, so a Locating reference from an earlier call is dead
    // afterwards. The address is set before the first step, which makes the start lookup go to the
    // local server instead of the default address.
    Locating& Build(std::string address) {
        world = std::make_unique<World>();
        world->SetServices(services);
        GameObject& object = world->CreateObject("FirebaseManager");
        object.AddComponent<FirebaseManager>();
        Locating& locating = object.AddComponent<Locating>();
        locating.lookupAddress = std::move(address);
        return locating;
    }
    // The answers come from other threads.
    bool StepUntil(const std::function<bool()>& done, int frames = 3000) {
        // The frame limit turns an answer that never comes into a failed assertion in the caller
        // instead of an endless wait.
        return test::StepUntilAnswered(*world, done, frames);
    }
    void StepSeconds(double seconds) { test::StepRealSecondsAnswered(*world, seconds); }
    int Requests() {
        const std::lock_guard lock(mutex);
        return requests;
    }
    std::vector<std::string> Logged() const { return sdk->LoggedEvents(); }
};

// The first event is B_C_T plus the tier, the second adds an underscore and the country with its
// spaces removed: "Bosnia and Herzegovina" gives B_C_T2 and B_C_T2_BosniaandHerzegovina. A name
// outside the lists is still reported, as tier 4.
TEST_F(Lookup, ACountryIsReportedByTierAndStoredOnce) {
    const struct {
        const char* country;
        std::vector<std::string> events;
    } cases[] = {{"United States", {"B_C_T1", "B_C_T1_UnitedStates"}},
                 {"Bosnia and Herzegovina", {"B_C_T2", "B_C_T2_BosniaandHerzegovina"}},
                 {"Trinidad and Tobago", {"B_C_T3", "B_C_T3_TrinidadandTobago"}},
                 {"Untied Kingdom", {"B_C_T4", "B_C_T4_UntiedKingdom"}}};
    for (const auto& c : cases) {
        // The previous round stored the flag, and with it set the start lookup would be skipped
        // and this round would wait in vain.
        preferences->DeleteAll();
        sdk = CreateStandInAnalytics(controls, (folder / kAnalyticsLogName).string());
        services->analytics = sdk.get();
        answer = std::string(R"({"country":")") + c.country + "\"}";
        // This address ends in a slash while the other tests pass it without one. Both have to
        // arrive at the /json/ route, since a doubled slash in the path would miss the handler.
        Locating& locating = Build(web.Address() + "/");
        ASSERT_TRUE(StepUntil([&] { return Logged().size() >= 2; })) << c.country;
        EXPECT_EQ(Logged(), c.events);
        EXPECT_EQ(locating.lastAnswer.country, c.country);
        EXPECT_EQ(preferences->GetInt(Locating::kFirstTimeCountryGet), 1);
        EXPECT_EQ(lastQuery, "country");
    }
}

// The flag is consulted only for the lookup at the start. Once InitializeFireBase has run, a
// lookup follows with the flag still set, and it reports both events again.
TEST_F(Lookup, TheStoredFlagSkipsTheStartLookupButNotTheOneAfterAnalytics) {
    preferences->SetInt(Locating::kFirstTimeCountryGet, 1);
    Build(web.Address());
    // Showing that no request is made needs real waiting time, because a lookup would arrive from
    // another thread and not at a known frame.
    StepSeconds(3);
    EXPECT_EQ(Requests(), 0);
    FirebaseManager& reporter = *world->FindComponent<FirebaseManager>();
    reporter.InitializeFireBase();
    ASSERT_TRUE(StepUntil([&] { return Logged().size() >= 2; }));
    EXPECT_EQ(Logged(), (std::vector<std::string>{"B_C_T1", "B_C_T1_UnitedStates"}));
    EXPECT_TRUE(reporter.isFireBaseInitailized);
}

// The bodies cover valid JSON without a country, plain garbage, 60000 nested arrays that would
// strain a recursive parser, and 200000 blanks that contain no value at all. The status stays 200,
// so these are answers and not transport errors.
TEST_F(Lookup, AnswersWithoutACountryReportAndStoreNothing) {
    const std::string bodies[] = {R"({"status":"fail"})", "garbage{", std::string(60000, '['),
                                  std::string(200000, ' ')};
    for (const std::string& body : bodies) {
        answer = body;
        // The request count runs on through the loop, so each round waits for it to pass its own
        // starting value: the second body starts from at least 1 and needs one more.
        const int before = Requests();
        Build(web.Address());
        ASSERT_TRUE(StepUntil([&] { return Requests() > before; }));
        // The count rises when the server handles the request, before the client has the reply.
        // The extra two seconds let the reply be processed, otherwise the checks for nothing would
        // pass too early.
        StepSeconds(2);
        EXPECT_TRUE(Logged().empty());
        EXPECT_FALSE(preferences->HasKey(Locating::kFirstTimeCountryGet));
    }
}

// Locating::count limits retries for the whole run, not for each lookup. The first lookup makes 1
// + 2 = 3 requests and uses the limit up, so the next failing one makes a single request and the
// total becomes 4.
TEST_F(Lookup, ErrorsRetryTwiceInTheWholeRun) {
    ScopedLogCapture log;
    // Only lines that begin with this prefix are counted, one for each failed attempt, so other
    // error lines do not disturb the numbers.
    auto errors = [&log] {
        int n = 0;
        for (const LogLine& line : log.sink().Lines(LogLevel::Error))
            if (line.text.rfind("DD--Error : ", 0) == 0) ++n;
        return n;
    };
    status = 500;
    Build(web.Address());
    ASSERT_TRUE(StepUntil([&] { return errors() == 3; }));
    // The third error alone does not prove that the retries have ended. Four more seconds would
    // let a fourth attempt show itself.
    StepSeconds(4);
    EXPECT_EQ(Requests(), 3) << "the first attempt and two retries";
    EXPECT_EQ(errors(), 3);
    EXPECT_EQ(Locating::count, 2);

    world->FindComponent<Locating>()->GetCountryData();
    ASSERT_TRUE(StepUntil([&] { return errors() == 4; }));
    StepSeconds(4);
    EXPECT_EQ(Requests(), 4) << "later lookups get a single attempt";

    // A used-up retry limit does not block lookups: once the service recovers, a single attempt
    // still reports the country and stores the flag.
    status = 200;
    world->FindComponent<Locating>()->GetCountryData();
    ASSERT_TRUE(StepUntil([&] { return Logged().size() >= 2; }));
    EXPECT_EQ(preferences->GetInt(Locating::kFirstTimeCountryGet), 1);
}

// Here no HTTP status comes back at all, unlike the 500 above, yet the same two retries are spent.
// The error lines are compared with >= because every error line counts here, whatever its prefix.
TEST_F(Lookup, AnUnreachableServiceIsAnError) {
    ScopedLogCapture log;
    Build("http://127.0.0.1:1");
    ASSERT_TRUE(StepUntil([&] { return Locating::count == 2 && log.sink().Lines(LogLevel::Error).size() >= 3; }));
    EXPECT_TRUE(Logged().empty());
}

}  // namespace
}  // namespace sup
