// The reminders over the notifications stand-in: the channel, eleven reminders in days, a plan
// replaced rather than added to and kept on disk, the keys an opening reminder stores, and the
// review flow launching or logging its error.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/CreateStandInNotifications.h"
#include "platform/services/CreateStandInReview.h"
#include "platform/services/StandInControls.h"
#include "platform/storage/CreateDiskFileStore.h"
#include "platform/storage/CreateJsonPreferences.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Preferences.h"
#include "services/NotificationEnabler.h"
#include "services/NotificationReciveChecking.h"
#include "services/NotificationSchedule.h"
#include "services/ReviewManagerHandle.h"
#include "support/ScratchFolder.h"

namespace sup {
namespace {

// The folder, files and preferences last for the whole test, while Run replaces the notifications
// and the world. That imitates several starts of the game on one device.
struct Reminders : ::testing::Test {
    std::filesystem::path folder = ScratchFolder("reminders");
    std::unique_ptr<FileStore> files;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<LocalNotifications> notifications;
    std::shared_ptr<Services> services = std::make_shared<Services>();
    std::unique_ptr<World> world;

    void SetUp() override {
        std::filesystem::create_directories(folder);
        files = CreateDiskFileStore(folder.string());
        preferences = CreateJsonPreferences(*files);
        services->preferences = preferences.get();
    }
    void TearDown() override {
        world.reset();
        std::filesystem::remove_all(folder);
    }
    // A run of the game opened from a reminder carrying `openedFrom`, or normally.
    NotificationEnabler& Run(std::optional<std::string> openedFrom, std::vector<int> days = {}) {
        // The old world is dropped before the notifications it used are replaced. References
        // returned by an earlier Run are dead from here on.
        world.reset();
        notifications = CreateStandInNotifications(*files, kNotificationPlanName, std::move(openedFrom));
        services->notifications = notifications.get();
        world = std::make_unique<World>();
        world->SetServices(services);
        // The day sequence is changed inside the batch, before the components get their first
        // tick, so that the plan is made from the given days and not from the default ones.
        world->BeginBatch();
        GameObject& object = world->CreateObject("NotificationEnabler");
        object.AddComponent<NotificationSchedule>();
        object.AddComponent<NotificationReciveChecking>();
        NotificationEnabler& enabler = object.AddComponent<NotificationEnabler>();
        // An empty list means the default sequence is kept, so a sequence without any days cannot
        // be asked for through Run.
        if (!days.empty()) enabler.daySequence = days;
        world->EndBatch();
        world->Tick(1.0f / 60.0f);
        return enabler;
    }
};

TEST_F(Reminders, ElevenRemindersAreReplacedNotAddedToAndKeptOnDisk) {
    NotificationEnabler& first = Run(std::nullopt);
    const std::int64_t now = notifications->Now();
    std::vector<PlannedNotification> plan = notifications->Planned();
    ASSERT_EQ(plan.size(), 11u);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].badge, static_cast<int>(i) + 1);
        EXPECT_EQ(plan[i].intentData, "general");
        EXPECT_EQ(plan[i].channelId, "channel_id");
        EXPECT_EQ(plan[i].text, NotificationEnabler::kReminderText);
        // Now() is read after the plan was made, so a difference can fall a little short of whole
        // days. Half a day, 43200 s, is added to round to the nearest day: 172799 s would divide
        // to 1, but 172799 + 43200 = 215999 gives 2.
        const std::int64_t days = (plan[i].fireTime - now + 43200) / 86400;
        EXPECT_EQ(days, first.daySequence[i]) << "fire times are counted in days";
    }
    const std::vector<NotificationChannel> channels = notifications->Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].name, "Default Channel");
    EXPECT_EQ(channels[0].importance, 4);

    // Planning again within the same run must leave 11 reminders; adding to the plan would make
    // 22.
    first.NotificationSent();
    EXPECT_EQ(notifications->Planned().size(), 11u);

    // The next run reads the kept plan and replaces it.
    notifications = CreateStandInNotifications(*files, kNotificationPlanName, std::nullopt);
    EXPECT_EQ(notifications->Planned().size(), 11u);
    Run(std::nullopt);
    EXPECT_EQ(notifications->Planned().size(), 11u);
    // A normal start must not leave the mark of having been opened from a reminder.
    EXPECT_FALSE(preferences->HasKey(NotificationReciveChecking::kOpenedGameThroughNotification));
}

TEST_F(Reminders, AShortDaySequencePlansOnlyWhatItHolds) {
    Run(std::nullopt, {2, 4, 8});
    EXPECT_EQ(notifications->Planned().size(), 3u);
}

TEST_F(Reminders, AnOpeningReminderStoresItsKeysAndTellsTheSubscribers) {
    const struct {
        const char* data;
        const char* key;  // stored besides the opening mark, or null
    } cases[] = {{"rewarded", "rewardednotification"},
                 {"rewarded1", "rewardednotification1"},
                 {"general1", "generalnotification1"},
                 {"general", nullptr},
                 {"anything", nullptr}};
    std::vector<std::string> heard;
    // The subscription is made before the first Run, because the data is passed on while the run
    // starts. It is static and so spans all the runs of the loop.
    const int id = NotificationReciveChecking::SubscribeNotificationReciveCheckingCallBack(
        [&heard](const std::string& data) { heard.push_back(data); });
    for (const auto& c : cases) {
        // Keys stored by one case would remain for the next: "rewardednotification" from the first
        // would fail the check in the second.
        preferences->DeleteAll();
        heard.clear();
        Run(c.data);
        EXPECT_EQ(preferences->GetInt(NotificationReciveChecking::kOpenedGameThroughNotification), 1) << c.data;
        // All three keys are checked each time, so "rewarded1" must not store the key of
        // "rewarded" as well. The null test comes first, since a std::string cannot be built from
        // a null pointer.
        for (const char* key : {"rewardednotification", "rewardednotification1", "generalnotification1"})
            EXPECT_EQ(preferences->HasKey(key), c.key && std::string(c.key) == key) << c.data << " " << key;
        EXPECT_EQ(heard, std::vector<std::string>{c.data});
        EXPECT_EQ(notifications->Planned().size(), 11u);
    }
    // The callback refers to the local list, so it has to be removed before the list goes out of
    // scope.
    NotificationReciveChecking::UnsubscribeNotificationReciveCheckingCallBack(id);
}

TEST_F(Reminders, ADamagedPlanStartsEmpty) {
    // The text lacks its closing brace, and its planned member is a number instead of a list.
    ASSERT_TRUE(files->WriteTextAtomic(kNotificationPlanName, "{\"planned\": 7"));
    ScopedLogCapture log;
    notifications = CreateStandInNotifications(*files, kNotificationPlanName, std::nullopt);
    EXPECT_TRUE(notifications->Planned().empty());
    EXPECT_TRUE(log.Contains("unreadable"));
}

TEST(Review, AFlowIsLaunchedOrItsErrorLogged) {
    for (const bool reachable : {true, false}) {
        StandInControls controls;
        controls.networkReachable = reachable;
        auto review = CreateStandInReview(controls);
        auto services = std::make_shared<Services>();
        services->review = review.get();
        World world;
        world.SetServices(services);
        ReviewManagerHandle& handle = world.CreateObject("ReviewManager").AddComponent<ReviewManagerHandle>();
        // One tick lets the component start before the review is requested.
        world.Tick(1.0f / 60.0f);
        // Capturing begins only after that tick, so errors logged during the start cannot be taken
        // for the review's own.
        ScopedLogCapture log;
        handle.AndroidReviewRequest();
        // The loop ends at the first dialog or error. With a sleep of 1 ms in each pass, the limit
        // of 5000 allows at least five seconds before the checks below fail.
        for (int i = 0; i < 5000 && review->DialogsShown() == 0 && !log.Contains("Error"); ++i) {
            world.Tick(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The two checks together make the outcomes exclusive: a dialog without an error, or an
        // error without a dialog.
        EXPECT_EQ(review->DialogsShown(), reachable ? 1 : 0);
        EXPECT_EQ(log.Contains("Error"), !reachable);
    }
}

}  // namespace
}  // namespace sup
