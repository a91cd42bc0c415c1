/*
 * Runs the whole game without a window for the event tests and reads its analytics log in slices.
 * Boot writes a scratch data folder and a settings file, then leaves the rest to Restart, which
 * builds the host, steps it past startup and throws away the names logged so far. The helpers that
 * change records write straight into the singletons of the running game, so they need a Boot that
 * succeeded. The cursor `seen` marks how much of the current host's log has been read; Sent moves
 * it on and Restart sets it back to zero.
 */
#include "services/EventsGame.h"

#include <fstream>

#include "app/AppOptions.h"
#include "customers/CustomersManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/AnalyticsService.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiElements.h"
#include "save/CustomerJsonData.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"
#include "services/FirebaseManager.h"
#include "support/ScratchFolder.h"
#include "support/Steps.h"

namespace sup::test {

namespace {
constexpr float kPastTheReportersStart = 5.5f;  // the scene loads at 4 s, the reporter asks at 3 s
constexpr float kLoadingBar = 2.5f;
}  // namespace

void EventsGame::Boot(const std::string& settings) {
    data = ScratchFolder("superette-events");
    std::filesystem::create_directories(data);
    settingsFile = data.string() + "-settings.json";
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // Restart points the host at them.
    std::ofstream(settingsFile) << settings;
    Restart();
}

void EventsGame::Restart() {
    // The old host goes first: assigning the new one alone would build it while the old game still
    // held the same data folder.
    host.reset();
    seen = 0;
    AppOptions options;
    options.headless = true;
    options.dataDir = data.string();
    options.contentDir = SUPERETTE_CONTENT;
    options.settingsFile = settingsFile;
    std::string error;
    host = GameHost::Create(options, AudioDeviceKind::Null, error);
    // A failed ASSERT returns from this function only, so callers look at HasFatalFailure before
    // they use the host.
    ASSERT_TRUE(host) << error;
    Seconds(kPastTheReportersStart);
    ASSERT_EQ(host->world().sceneIndex(), 1);
    ASSERT_TRUE(FirebaseManager::Instance && FirebaseManager::Instance->isFireBaseInitailized);
    Sent();
}

void EventsGame::TearDown() {
    for (const LogLine& line : logs.sink().Lines(LogLevel::Error)) ADD_FAILURE() << line.text;
    host.reset();
    if (data.empty()) return;
    std::filesystem::remove(settingsFile);
    std::filesystem::remove_all(data);
}

void EventsGame::RunCase(const std::string& settings) {
    const EventCase& c = GetParam();
    Boot(settings);
    if (HasFatalFailure()) return;
    if (c.arrange) c.arrange(*this);
    // Names sent by the arranging step are read and dropped here, so the comparison below sees
    // only what `act` caused.
    Sent();
    c.act(*this);
    EXPECT_EQ(Sent(), c.sent);
}

void EventsGame::Seconds(float s) {
    StepSeconds([this](float dt) { host->Frame(dt); }, s);
}

bool EventsGame::Until(const std::function<bool()>& done, float maxSeconds) {
    return StepUntil([this](float dt) { host->Frame(dt); }, done, maxSeconds);
}

void EventsGame::Tap(const std::string& name, float settle) {
    GameObject* element = FindElement(host->world(), name);
    ASSERT_NE(element, nullptr) << name;
    EventSystem* events = host->world().FindComponent<EventSystem>();
    ASSERT_NE(events, nullptr);
    const PressResult pressed = events->Press(*element);
    ASSERT_TRUE(pressed.pressed) << name << ": " << pressed.reason;
    Seconds(settle);
}

bool EventsGame::Shown(const std::string& name) const {
    const GameObject* element = FindElement(host->world(), name);
    return element && element->activeInHierarchy();
}

std::vector<std::string> EventsGame::Sent() {
    const std::vector<std::string> logged = host->services().analytics->LoggedEvents();
    // With `seen` at 2 and four names logged, this returns the third and fourth, and `seen`
    // becomes 4.
    std::vector<std::string> fresh(logged.begin() + static_cast<std::ptrdiff_t>(seen), logged.end());
    seen = logged.size();
    return fresh;
}

void EventsGame::Records(int level, int served0, int served1, bool tutorialDone, int tutorialState) {
    GameEconomyData& economy = Economy();
    economy.levelNumber = level;
    economy.isTutorialCompleted = tutorialDone;
    economy.tutorialCompletionState = tutorialState;
    GameEconomy::Instance->UpdateJsonFile();
    CustomerJsonData& counters = *CustomerJsonData::Instance;
    for (const auto& [index, served] : {std::pair{0, served0}, std::pair{1, served1}}) {
        LevelWiseCustomersData record =
            counters.levelWiseCustomersDataList[static_cast<std::size_t>(index)];
        record.totalServedCustomers = served;
        counters.UpdateJsonFile(index, record);
    }
    UIManager::instance->UpdateLevelUpText();
}

void EventsGame::Cash(int cash) {
    Economy().totalCash = cash;
    UIManager::instance->SetGameEconomyData();
}

void EventsGame::OwnShelf(int s, int units) {
    ShelvesJsonData& shelves = *ShelvesJsonData::Instance;
    // Both lists get the same change, so the shelf is unlocked and stocked whichever of them the
    // game reads.
    for (std::vector<ShelvesData>* list : {&shelves.shelvesDataList, &shelves.shelvesDataListHolder}) {
        ShelvesData& shelf = (*list)[static_cast<std::size_t>(s)];
        shelf.lockedStatus = false;
        shelf.isItemsAreAddedInShelf = true;
        for (int& quantity : shelf.items.availableQuantity) quantity = units;
    }
    UIManager::instance->UpdateTextOfCards();
}

void EventsGame::Play() { Tap("playButton", kLoadingBar); }

void EventsGame::NoCustomers() {
    CustomersManager& customers = *CustomersManager::Instance;
    // Generation stops before the clearing, or a new customer could walk in after it.
    customers.StopCustomerGeneration();
    customers.ClearAllCustomers();
    Seconds(0.1f);
}

void EventsGame::PlayingAt(int level, int shelvesBought) {
    Records(level, 3, 5, true);
    // A negative count means every shelf up to the level's: level 2 gives shelves 0, 1 and 2,
    // while a count of 2 gives 0 and 1 and leaves shelf 2 unbought.
    for (int s = 0; s < (shelvesBought < 0 ? level + 1 : shelvesBought); ++s) OwnShelf(s);
    Play();
    NoCustomers();
}

void EventsGame::PastTheUnlockShelfPanel() {
    Tap("openShelfScreenButton");
    Tap("shopBackButton");
    NoCustomers();
}

void EventsGame::CompleteTheLevel() {
    const int level = Economy().levelNumber;
    CustomerJsonData& counters = *CustomerJsonData::Instance;
    LevelWiseCustomersData record =
        counters.levelWiseCustomersDataList[static_cast<std::size_t>(level)];
    // Stored one short of the goal, so that the single customer reported below is the one that
    // completes the level: for a goal of 10, 9 are stored.
    record.totalServedCustomers = record.numberOfCustomersNeedToServe - 1;
    counters.UpdateJsonFile(level, record);
    counters.CustomerServedSuccessfully(level);
    Seconds(0.5f);
    Tap("tapToContinueButton");
}

}  // namespace sup::test
