// House ads against a local catalogue server: an ad shows, opens its store page and rotates;
// catalogue and picture faults (errors, timeouts, garbage, huge bodies) leave the game running
// with no ad; the selection walk over disabled, installed and often-shown apps; built-in and
// cached pictures used without a download; show counts; unsafe picture names refused.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/anim/PanelAnimator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/World.h"
#include "platform/services/CreateStandInAppStore.h"
#include "platform/services/StandInControls.h"
#include "platform/storage/CreateDiskFileStore.h"
#include "platform/storage/CreateJsonPreferences.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElements.h"
#include "platform/web/CreateCurlHttpClient.h"
#include "platform/web/CreatePictureService.h"
#include "services/HouseAdCatalogue.h"
#include "services/HouseAdServerData.h"
#include "services/MoreGamesHouseAd.h"
#include "services/ShowHouseAdAnimation.h"
#include "services/WebRequests.h"
#include "support/AnsweredSteps.h"
#include "support/LocalWebServer.h"
#include "support/PictureBytes.h"
#include "support/ScratchFolder.h"

namespace sup {
namespace {

namespace fs = std::filesystem;

// Build hands this to the server as maxAdCounter. It is small so that a test can store show counts
// that already stand at the limit.
constexpr int kLimit = 3;

// Builds one catalogue element by pasting the arguments in as they are, without escaping. A
// backslash in an address must therefore already be doubled for JSON, or the whole catalogue stops
// parsing. The default value "1" marks the entry as enabled.
std::string Entry(const std::string& id, const std::string& imageUrl, const std::string& value = "1") {
    return R"({"id":")" + id + R"(","name":"Game )" + id + R"(","image_url":")" + imageUrl +
           R"(","value":")" + value + R"(","desc":"Play it"})";
}

// Puts a comma before each element but the first, so an empty list gives "[]", which is a valid
// catalogue.
std::string Array(const std::vector<std::string>& entries) {
    std::string out = "[";
    for (std::size_t i = 0; i < entries.size(); ++i) out += (i ? "," : "") + entries[i];
    return out + "]";
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A local web server, disk-backed services and a small scene around one HouseAdServerData. The
// server's route handlers run on other threads, so the hit counts and served pictures are reached
// under `mutex`; `releaseSlow` is atomic because the slow route polls it without the lock. The
// preferences and the data folder belong to the fixture and not to the world, so they outlive a
// rebuilt world.
struct HouseAds : ::testing::Test {
    LocalWebServer web;
    std::mutex mutex;
    std::string catalogue;
    int catalogueStatus = 200;
    std::map<std::string, std::string> served;  // picture file name -> bytes
    std::map<std::string, int> pictureHits;
    int catalogueHits = 0;
    std::atomic<bool> releaseSlow{false};

    fs::path folder = ScratchFolder("houseads");
    // Both paths are made from `folder` when the fixture is constructed, so `folder` has to stay
    // declared above them.
    fs::path data = folder / "data";
    fs::path builtIn = folder / "content" / "Textures";
    std::unique_ptr<FileStore> files;
    std::unique_ptr<Preferences> preferences;
    StandInControls controls;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<PictureStore> pictures;
    std::unique_ptr<HttpClient> client = CreateCurlHttpClient();
    std::shared_ptr<Services> services = std::make_shared<Services>();
    std::unique_ptr<World> world;
    HouseAdServerData* server = nullptr;
    ShowHouseAdAnimation* animation = nullptr;
    GameObject* panel = nullptr;
    GameObject* card = nullptr;
    Image* image = nullptr;

    void SetUp() override {
        // The status is static and outlives a test; text left by an earlier one could satisfy a
        // later check.
        HouseAdServerData::adLoadStatus.clear();
        web.server.Get("/catalogue.json", [this](const httplib::Request&, httplib::Response& res) {
            const std::lock_guard lock(mutex);
            ++catalogueHits;
            res.status = catalogueStatus;
            res.set_content(catalogue, "application/json");
        });
        web.server.Get(R"(/pics/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            const std::lock_guard lock(mutex);
            const std::string name = req.matches[1];
            // The hit is counted before the lookup, so requests answered with 404 count too. The
            // picture fault test relies on this for its missing picture.
            ++pictureHits[name];
            auto it = served.find(name);
            if (it == served.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "image/png");
        });
        web.server.Get(R"(/slow/(.*))", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the answer for up to 2000 waits of 10 ms, about 20 s, well past the 6 s after
            // which the game gives up. TearDown sets the flag to end the wait early.
            for (int i = 0; i < 2000 && !releaseSlow; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("[]", "application/json");
        });
        web.Start();
        fs::create_directories(data);
        fs::create_directories(builtIn);
        files = CreateDiskFileStore(data.string());
        preferences = CreateJsonPreferences(*files);
        store = CreateStandInAppStore(controls);
        pictures = CreatePictureService(builtIn.string());
        // Services gets plain pointers; the fixture's members own the objects and have to live as
        // long as a world uses them.
        services->web = client.get();
        services->files = files.get();
        services->preferences = preferences.get();
        services->appStore = store.get();
        services->pictures = pictures.get();
    }
    void TearDown() override {
        // The slow route is let go first, then the world and its components end, and only then
        // does the folder they read and write disappear.
        releaseSlow = true;
        world.reset();
        fs::remove_all(folder);
    }

    std::string Pic(const std::string& name) const { return web.Address() + "/pics/" + name; }
    void Serve(const std::string& name, const std::string& bytes) {
        const std::lock_guard lock(mutex);
        served[name] = bytes;
    }
    // Asking for a name that was never requested inserts a zero, which leaves the sum in
    // PictureHits unchanged.
    int Hits(const std::string& name) {
        const std::lock_guard lock(mutex);
        return pictureHits[name];
    }
    int PictureHits() {
        const std::lock_guard lock(mutex);
        int n = 0;
        for (const auto& [name, hits] : pictureHits) n += hits;
        return n;
    }
    int CatalogueHits() {
        const std::lock_guard lock(mutex);
        return catalogueHits;
    }

    // The house ad's object and its panel, as the scene builds them, fetching from `address`.
    HouseAdServerData& Build(std::string address = {}) {
        // The old world goes before the new one exists. Preferences, cache folder and web server
        // stay, so a second Build in one test acts like the next run of the game on the same data.
        // Pointers and references into the old world are dead from here on.
        world.reset();
        world = std::make_unique<World>();
        world->SetServices(services);
        GameObject& canvas = CreateElement(*world, "canvas");
        panel = &CreateElement(*world, "houseAdPanel", &canvas);
        card = &CreateElement(*world, "houseAdCard", panel);
        card->AddComponent<PanelAnimator>();
        image = &CreateElement(*world, "houseAdImage", card).AddComponent<Image>();
        // Switched off at first, so that an active panel later means an ad was shown.
        panel->SetActive(false);
        GameObject& owner = world->CreateObject("HouseAdServerData");
        owner.AddComponent<WebRequests>();
        server = &owner.AddComponent<HouseAdServerData>();
        // The fields are filled in before the world has ticked, so the first frame already sees
        // the address, the panel and the limit.
        server->URL_Android = address.empty() ? web.Address() + "/catalogue.json" : address;
        server->AdImage = *image;
        server->panel = *panel;
        server->maxAdCounter = kLimit;
        animation = &owner.AddComponent<ShowHouseAdAnimation>();
        animation->adPanel = *card;
        return *server;
    }
    // The answers come from other threads.
    bool StepUntil(const std::function<bool()>& done, int frames = 3000) {
        return test::StepUntilAnswered(*world, done, frames);
    }
    void StepSeconds(double seconds) { test::StepRealSecondsAnswered(*world, seconds); }
    // A show sets isLoaded back to false, so a test can wait on this again for each further ad.
    bool Loaded() { return StepUntil([&] { return server->isLoaded; }); }
    std::vector<std::string> Opened() const { return store->OpenedPages(); }
};

TEST_F(HouseAds, AnAdShowsOpensItsStorePageAndRotates) {
    catalogue = Array({Entry("com.maker.alpha", Pic("alpha.png")), Entry("com.maker.beta", Pic("beta.png"))});
    // The two pictures differ in width, 40 and 30, because both ads are put under the same sprite
    // name and only the size tells which one is there.
    Serve("alpha.png", PngBytes(40, 20));
    Serve("beta.png", PngBytes(30, 30));
    Build();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(server->adData.size(), 2u);
    // This follows the number of elements in the catalogue, here 2. Refused elements count as
    // well, as the test of picture names shows.
    EXPECT_EQ(server->maxRecheckCounter, 2);
    ASSERT_TRUE(server->ad);
    EXPECT_EQ(server->ad->id, "com.maker.alpha");
    EXPECT_FALSE(server->isLoadingAd);
    ASSERT_NE(pictures->Sprite(HouseAdServerData::kPictureSprite), nullptr);
    EXPECT_EQ(pictures->Sprite(HouseAdServerData::kPictureSprite)->width, 40);
    EXPECT_EQ(image->sprite, HouseAdServerData::kPictureSprite);

    int opened = 0, clicked = 0;
    server->OnAdOpened.AddListener([&] { ++opened; });
    server->OnAdClicked.AddListener([&] { ++clicked; });
    EXPECT_TRUE(server->ShowHouseAd());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(card->activeSelf());
    EXPECT_EQ(card->GetComponent<PanelAnimator>()->currentClip(), "ShowPanel");
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(server->isLoaded);
    // Two separate records: under the app's id, how often it was shown, and under kHouseAdCounter,
    // the index of the entry in turn. The default of -1 tells a stored 0 from a missing value.
    EXPECT_EQ(preferences->GetInt("com.maker.alpha"), 1);
    EXPECT_EQ(preferences->GetInt(HouseAdServerData::kHouseAdCounter, -1), 0);

    server->ClickADBtn();
    EXPECT_EQ(Opened(), (std::vector<std::string>{"market://details?id=com.maker.alpha"}));
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(card->activeSelf());

    // A click starts no new download; the next show request loads the same entry again.
    EXPECT_FALSE(server->ShowHouseAd());
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(server->ad->id, "com.maker.alpha");
    EXPECT_TRUE(server->ShowHouseAd());

    // Closing moves on to the next app 1 s later, the game paused or not.
    world->SetTimeScale(0);
    animation->OnCloseBtnClick();
    EXPECT_EQ(card->GetComponent<PanelAnimator>()->currentClip(), "HidePanel");
    // The two waits fall on either side of the 1 s delay: at 0.5 s the panel must still be up, at
    // 1.1 s it must be gone.
    StepSeconds(0.5);
    EXPECT_TRUE(panel->activeSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(HouseAdServerData::adLoadStatus, "Loading Next Ad....");
    EXPECT_EQ(server->currentAd, 1);
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(server->ad->id, "com.maker.beta");
    EXPECT_EQ(pictures->Sprite(HouseAdServerData::kPictureSprite)->width, 30);
    EXPECT_TRUE(server->ShowHouseAd());
    EXPECT_EQ(preferences->GetInt("com.maker.beta"), 1);
    EXPECT_EQ(preferences->GetInt(HouseAdServerData::kHouseAdCounter), 1);

    // Past the end the rotation starts again at the first enabled entry.
    animation->LoadNext();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(server->currentAd, 0);
    EXPECT_EQ(server->ad->id, "com.maker.alpha");
}

TEST_F(HouseAds, TheMoreGamesPanelShowsTheAdOnceReadyAndSaysWhatItDoes) {
    catalogue = Array({Entry("com.a", Pic("a.png")), Entry("com.b", Pic("b.png"))});
    Serve("a.png", PngBytes(4, 4));
    Serve("b.png", PngBytes(4, 4));
    Build();
    GameObject& moreGames = CreateElement(*world, "MoreGamesPanel");
    // The object is off while the component is added, so switching it on further down counts as
    // the player opening the panel.
    moreGames.SetActive(false);
    MoreGamesHouseAd& link = moreGames.AddComponent<MoreGamesHouseAd>();
    Text& status = CreateElement(*world, "moreGamesStatusText", &moreGames).AddComponent<Text>();
    link.statusText = status;
    // The text is read after one more frame, which gives the component the chance to update it.
    const auto statusAfterAFrame = [&] {
        world->Tick(1.0f / 30.0f);
        return status.text;
    };

    // Opened before anything is ready: it says so, and shows the ad when it comes.
    moreGames.SetActive(true);
    EXPECT_EQ(statusAfterAFrame(), MoreGamesHouseAd::kNoGames);
    // The test never calls ShowHouseAd here; the panel can only come up because the open More
    // Games panel asks for the ad once it is loaded.
    ASSERT_TRUE(StepUntil([&] { return panel->activeSelf(); }));
    EXPECT_EQ(server->ad->id, "com.a");
    EXPECT_EQ(preferences->GetInt("com.a"), 1);

    // Closed, the next app loads while the panel stays open, and waits to be asked for.
    animation->OnCloseBtnClick();
    StepSeconds(1.1);
    EXPECT_EQ(HouseAdServerData::adLoadStatus, "Loading Next Ad....");
    ASSERT_TRUE(Loaded());
    // A full second with an ad ready and the panel open: if the link showed ads whenever one was
    // loaded, it would do so here.
    StepSeconds(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(statusAfterAFrame(), MoreGamesHouseAd::kLater);

    // Off and on again is a second opening. The ad is already loaded, so it has to show at once,
    // without a frame in between.
    moreGames.SetActive(false);
    moreGames.SetActive(true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(server->ad->id, "com.b");

    // Nothing enabled: nothing to show.
    catalogue = Array({Entry("com.a", Pic("a.png"), "0")});
    // This replaces the world, so `moreGames`, `link`, `status` and the lambda over them must not
    // be used below; the panel is built anew as `again`.
    Build();
    GameObject& again = CreateElement(*world, "MoreGamesPanel");
    again.AddComponent<MoreGamesHouseAd>().statusText =
        CreateElement(*world, "moreGamesStatusText", &again).AddComponent<Text>();
    // With no enabled entry isLoaded never turns true, so the wait is for the catalogue itself.
    ASSERT_TRUE(StepUntil([&] { return server->catalogueRead(); }));
    world->Tick(1.0f / 30.0f);
    EXPECT_EQ(again.GetComponentInChildren<Text>()->text, MoreGamesHouseAd::kNoGames);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(HouseAds, CatalogueFaultsLeaveHouseAdsOffAndTheGameRunning) {
    // Each row names the log text that proves its own fault was met. The huge body is 3 MiB of
    // spaces between brackets, which is valid JSON, so only its length can be the reason for
    // refusing it. The 100000 open brackets have to end as a parse error and not exhaust the
    // stack. Rows that never reach the catalogue route leave their status at 200, which plays no
    // part.
    const struct {
        const char* name;
        int status;
        std::string body;
        std::string address;  // empty: the catalogue route
        const char* logged;
    } cases[] = {
        {"server error", 500, "[]", "", "ERROR: HTTP status 500"},
        {"not found", 404, "", "", "ERROR: HTTP status 404"},
        {"garbage", 200, "<html>oops{", "", "House ads: the catalogue is not JSON"},
        {"an object", 200, R"({"id":"com.x","value":"1"})", "", "House ads: the catalogue is not a JSON array"},
        {"deep nesting", 200, std::string(100000, '['), "", "House ads: the catalogue is not JSON"},
        {"huge body", 200, "[" + std::string(3 << 20, ' ') + "]", "", "ERROR: the answer is longer than"},
        {"too slow", 200, "", "/slow/catalogue.json", "ERROR: the request did not finish in time"},
        {"unreachable", 200, "", "http://127.0.0.1:1/catalogue.json", "ERROR: "},
        {"not a web address", 200, "", "file:///etc/passwd", "ERROR: not a web address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log;
        catalogueStatus = c.status;
        catalogue = c.body;
        // An empty address leaves the choice to Build, one starting with a slash is put on the
        // local server, and any other is used as written. The last kind covers the closed port and
        // the file address.
        const std::string address = c.address.empty()             ? std::string()
                                    : c.address.rfind("/", 0) == 0 ? web.Address() + c.address
                                                                   : c.address;
        Build(address);
        // The log line is the signal that the fault has been handled; before it, an empty adData
        // would only mean that no answer had come yet.
        ASSERT_TRUE(StepUntil([&] { return log.Contains(c.logged); }, 600)) << "logged " << c.logged;
        EXPECT_TRUE(server->adData.empty());
        EXPECT_FALSE(server->catalogueRead());
        EXPECT_FALSE(server->ShowHouseAd());
        // Asking for an ad may start work of its own, so the request is repeated after 3 s to see
        // that nothing came of the first one.
        StepSeconds(3);
        EXPECT_FALSE(server->ShowHouseAd());
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(PictureHits(), 0);
    }
}

TEST_F(HouseAds, TheSlowCatalogueIsGivenUpAfterSixChecks) {
    ScopedLogCapture log;
    Build(web.Address() + "/slow/catalogue.json");
    ASSERT_TRUE(StepUntil([&] { return log.Contains("ERROR: "); }));
    // Build made a new world, so its unscaled clock started at 0 and now shows how long the
    // request was waited for. The route itself would hold the answer for about 20 s.
    EXPECT_NEAR(world->time().unscaledTime, 6.0, 0.1);
    EXPECT_TRUE(log.Contains("ERROR: the request did not finish in time"));
}

TEST_F(HouseAds, NoEnabledEntryDownloadsNothingAndStoresZero) {
    // Four values that are not "1": a zero, another number, an empty text and a word. None of them
    // may enable its entry.
    catalogue = Array({Entry("com.a", Pic("a.png"), "0"), Entry("com.b", Pic("b.png"), "2"),
                       Entry("com.c", Pic("c.png"), ""), Entry("com.d", Pic("d.png"), "yes")});
    Serve("a.png", PngBytes(4, 4));
    // A stored index of 2 is left over from an imagined earlier run, so the 0 found below must
    // have been written and cannot be a default.
    preferences->SetInt(HouseAdServerData::kHouseAdCounter, 2);
    Build();
    ASSERT_TRUE(StepUntil([&] { return server->catalogueRead(); }));
    StepSeconds(2);
    EXPECT_EQ(server->currentAd, 0);
    EXPECT_EQ(preferences->GetInt(HouseAdServerData::kHouseAdCounter, -1), 0);
    EXPECT_FALSE(server->isLoadingAd);
    EXPECT_EQ(PictureHits(), 0);
    EXPECT_FALSE(server->ShowHouseAd());
    // The refused show request must not set off a download either, so time passes again before the
    // last count.
    StepSeconds(2);
    EXPECT_EQ(PictureHits(), 0);
}

TEST(HouseAdCatalogueText, ValuesAreTakenAsTheirText) {
    // The first element shows how other JSON types turn into text: the number 1 becomes "1", null
    // becomes an empty text and the array becomes "[1]". The second has no value, which also gives
    // an empty text, and the bare 5 is not an object.
    const HouseAdCatalogue parsed = ParseHouseAdCatalogue(
        R"([{"id":"com.a","value":1,"image_url":"http://h/p.png","name":null,"desc":[1]},{"id":"com.b","image_url":"http://h/q.png"},5])");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.entries.size(), 2u) << "the element without an id is left out";
    EXPECT_EQ(parsed.entries[0].id, "com.a");
    EXPECT_EQ(parsed.entries[0].value, "1");
    EXPECT_EQ(parsed.entries[0].name, "");
    EXPECT_EQ(parsed.entries[0].desc, "[1]");
    EXPECT_EQ(parsed.entries[1].id, "com.b");
    EXPECT_EQ(parsed.entries[1].value, "");
    // The count takes in every element of the array: two entries kept and one refused.
    EXPECT_EQ(parsed.elementCount, 3);
    EXPECT_EQ(parsed.refused.size(), 1u);
}

// The show count is stored under the id beside the game's own preferences: an id that is no
// store id could name one of them ("TutorialCompleted", "Consent") and raise it.
TEST(HouseAdCatalogueText, OnlyStoreIdsAreKept) {
    // The ids that are kept have two or more parts joined by dots, each part starting with a
    // letter. The others break this with no dot at all, an empty part, a part starting with a
    // digit, or a character such as a slash, a space or an ampersand.
    const struct {
        const char* id;
        bool kept;
    } cases[] = {
        {"com.maker.game", true}, {"com.x", true}, {"Com.Maker_2.G9", true},
        {"TutorialCompleted", false}, {"Consent", false}, {"houseAdCounter", false},
        {"", false}, {"com.", false}, {".com.x", false}, {"com..x", false}, {"com.2x", false},
        {"com.x&id=evil;rm -rf ~", false}, {"com.x/y", false}, {"7", false},
    };
    for (const auto& c : cases) {
        const HouseAdCatalogue parsed = ParseHouseAdCatalogue(
            std::string(R"([{"id":")") + c.id + R"(","value":"1","image_url":"http://h/p.png"}])");
        ASSERT_TRUE(parsed.ok()) << c.id;
        // Each catalogue holds a single element, so it ends up either in `entries` or in
        // `refused`, with a message that gives the reason.
        EXPECT_EQ(parsed.entries.size(), c.kept ? 1u : 0u) << c.id;
        if (!c.kept) {
            ASSERT_EQ(parsed.refused.size(), 1u) << c.id;
            EXPECT_NE(parsed.refused[0].find("is left out: the id is not a store id"), std::string::npos)
                << parsed.refused[0];
        }
    }
}

TEST_F(HouseAds, AStoredIndexPastTheEndFallsBackToTheFirstEnabledEntry) {
    catalogue = Array({Entry("com.a", Pic("a.png"), "0"), Entry("com.b", Pic("b.png")), Entry("com.c", Pic("c.png"))});
    Serve("b.png", PngBytes(4, 4));
    Serve("c.png", PngBytes(4, 4));
    // Index 9 lies past the three entries. The walk falls back to the start, passes over the
    // disabled com.a and ends at index 1, which also replaces the stored 9.
    preferences->SetInt(HouseAdServerData::kHouseAdCounter, 9);
    Build();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(server->currentAd, 1);
    EXPECT_EQ(preferences->GetInt(HouseAdServerData::kHouseAdCounter), 1);
    EXPECT_EQ(server->ad->id, "com.b");
    EXPECT_EQ(Hits("c.png"), 0);
}

TEST_F(HouseAds, TheWalkSkipsInstalledAppsAndHonoursTheLimit) {
    // Each row is a separate run with its own installed apps and stored show counts. An installed
    // app is passed over: with com.a installed the turn goes to index 1 and b.png is fetched, with
    // com.b installed too it goes to index 2 and c.png.
    const struct {
        const char* name;
        std::vector<std::string> installed;
        std::vector<int> shown;  // stored show counts of a, b, c
        int currentAd;           // the entry in turn after the walk
        const char* downloaded;  // null: nothing
        bool available;
    } cases[] = {
        {"nothing installed", {}, {0, 0, 0}, 0, "a.png", true},
        {"the first installed", {"com.a"}, {0, 0, 0}, 1, "b.png", true},
        {"two installed", {"com.a", "com.b"}, {0, 0, 0}, 2, "c.png", true},
        {"every entry at its limit", {}, {kLimit, kLimit, kLimit}, 0, "a.png", true},
        {"at the limit, the first installed", {"com.a"}, {kLimit, kLimit, kLimit}, 1, "b.png", true},
        {"the first below the limit", {}, {kLimit, 0, kLimit}, 0, "a.png", true},
        {"all installed", {"com.a", "com.b", "com.c"}, {0, 0, 0}, 1, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the index in turn and the show counts left by the row before, so each walk starts
        // from the first entry with just the counts set below.
        preferences->DeleteAll();
        const char* ids[] = {"com.a", "com.b", "com.c"};
        for (int i = 0; i < 3; ++i) preferences->SetInt(ids[i], c.shown[i]);
        controls.installedApps = c.installed;
        catalogue = Array({Entry("com.a", Pic("a.png")), Entry("com.b", Pic("b.png")), Entry("com.c", Pic("c.png"))});
        for (const char* name : {"a.png", "b.png", "c.png"}) Serve(name, PngBytes(2, 2));
        {
            const std::lock_guard lock(mutex);
            pictureHits.clear();
        }
        // A picture cached by an earlier row would be used without a request, and the count of
        // exactly one hit would fail.
        fs::remove_all(data / WebRequests::kCacheFolder);
        Build();
        // The catalogue is read in every row, while an ad loads only in those that expect a
        // download, so this is the wait that suits both.
        ASSERT_TRUE(StepUntil([&] { return server->catalogueRead(); }));
        if (c.downloaded) {
            ASSERT_TRUE(Loaded());
            EXPECT_EQ(Hits(c.downloaded), 1);
            // The total shows that no picture of a passed-over entry was fetched along the way.
            EXPECT_EQ(PictureHits(), 1);
        } else {
            StepSeconds(2);
            EXPECT_EQ(PictureHits(), 0);
            EXPECT_EQ(preferences->GetInt(HouseAdServerData::kHouseAdCounter), c.currentAd);
        }
        EXPECT_EQ(server->currentAd, c.currentAd);
        EXPECT_EQ(server->IsAdAvailableForThisUser, c.available);
    }
}

TEST_F(HouseAds, ShowingTwiceCountsTwo) {
    catalogue = Array({Entry("com.a", Pic("a.png"))});
    Serve("a.png", PngBytes(8, 8));
    Build();
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(server->ShowHouseAd());
    // This closes the ad and also sets off the next load, which the wait below depends on. With
    // one entry in the catalogue, the rotation comes back to the same app.
    server->DisableAd(true);
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(server->ShowHouseAd());
    EXPECT_EQ(preferences->GetInt("com.a"), 2);
    EXPECT_EQ(Hits("a.png"), 1) << "the second picture comes from the cache";
}

TEST_F(HouseAds, BuiltInAndCachedPicturesAreUsedWithoutADownload) {
    // The pictures are told apart by width: 12 is the built-in one, 9 the cached one and 5 the
    // download. The first two are not offered by the web server, so trying to fetch either would
    // count a hit and get a 404.
    WriteFile(builtIn / "promo.png", PngBytes(12, 6));
    WriteFile(data / WebRequests::kCacheFolder / "kept.png", PngBytes(9, 9));
    // The query "?v=3" is not part of the file name, so this address still finds the built-in
    // promo.png.
    catalogue = Array({Entry("com.a", Pic("promo.png?v=3")), Entry("com.b", Pic("kept.png")),
                       Entry("com.c", Pic("fresh.png"))});
    Serve("fresh.png", PngBytes(5, 5));
    Build();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(pictures->Sprite(HouseAdServerData::kPictureSprite)->width, 12);
    EXPECT_TRUE(server->ShowHouseAd());
    animation->LoadNext();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(server->ad->id, "com.b");
    EXPECT_EQ(pictures->Sprite(HouseAdServerData::kPictureSprite)->width, 9);
    EXPECT_TRUE(server->ShowHouseAd());
    animation->LoadNext();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(server->ad->id, "com.c");
    EXPECT_EQ(PictureHits(), 1);
    EXPECT_EQ(Hits("fresh.png"), 1);
    EXPECT_TRUE(fs::exists(data / WebRequests::kCacheFolder / "fresh.png"));
    EXPECT_TRUE(server->ShowHouseAd());

    // The next run reads the downloaded picture from the cache.
    Build();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(server->ad->id, "com.c");
    EXPECT_EQ(Hits("fresh.png"), 1);
    EXPECT_EQ(server->GetComponent<WebRequests>()->pictureDownloads, 0);
}

TEST_F(HouseAds, PictureFaultsKeepTheEntryLoadingAndShowRetriesTwice) {
    // An empty text is not served, so the route answers 404. The cut-short row keeps the first 100
    // bytes of a real PNG, which begins properly and then ends too early. The huge row is 9 MiB of
    // a single letter.
    const struct {
        const char* name;
        std::string bytes;  // empty: 404
    } cases[] = {{"missing", ""},
                 {"garbage", "<html>no picture here</html>"},
                 {"cut short", PngBytes(64, 64, 0, true).substr(0, 100)},
                 {"huge", std::string(9 << 20, 'x')}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const std::lock_guard lock(mutex);
            served.clear();
            pictureHits.clear();
        }
        if (!c.bytes.empty()) Serve("bad.png", c.bytes);
        catalogue = Array({Entry("com.a", Pic("bad.png"))});
        int loadedEvents = 0;
        Build();
        // Build makes a new server in each round, so the listener has to be added again. No frame
        // has run yet, so no load event can have been missed.
        server->OnAdLoaded.AddListener([&] { ++loadedEvents; });
        ASSERT_TRUE(StepUntil([&] { return Hits("bad.png") >= 2; })) << "the fallback asks again";
        StepSeconds(1);
        // The load event has come once even though no picture is in place, so isLoaded, not the
        // event, tells whether there is an ad to show.
        EXPECT_EQ(loadedEvents, 1);
        EXPECT_FALSE(server->isLoaded);
        EXPECT_TRUE(server->isLoadingAd);
        // A faulty picture must not reach the cache, or later loads would take it from there and
        // never ask the server again.
        EXPECT_FALSE(fs::exists(data / WebRequests::kCacheFolder / "bad.png"));

        // Here true does not mean that the ad is on screen: the entry is still loading, so the
        // call starts the retries, and the panel stays off to the end.
        EXPECT_TRUE(server->ShowHouseAd());
        EXPECT_EQ(server->counter, 1);
        // The retries come about 2 s apart, and 2.1 s leaves room for a frame or two. The counter
        // goes 1, 2 and then back to 0, when the entry is selected afresh and its picture
        // requested once more.
        StepSeconds(2.1);
        EXPECT_EQ(server->counter, 2);
        StepSeconds(2.1);
        EXPECT_EQ(server->counter, 0) << "a fresh selection after two retries";
        EXPECT_TRUE(StepUntil([&] { return Hits("bad.png") >= 3; }));
        EXPECT_FALSE(panel->activeSelf());
    }
}

TEST_F(HouseAds, UnsafePictureNamesAreRefusedAndTheOtherEntriesGoOn) {
    const std::string host = web.Address();
    // These texts are pasted into JSON, so the Windows path needs four backslashes in the source:
    // two reach the catalogue and the parser makes one of them. The last name is 204 characters
    // long and has nothing else wrong with it.
    const std::vector<std::string> unsafe = {
        host + "/pics/..",
        host + "/pics/..%2F..%2Fsecret",
        host + "/pics/",
        host + "/pics/.hidden.png",
        host + "/pics/a%5C..%5Cb",
        "C:\\\\Windows\\\\x.png",
        host + "/pics/name with space.png",
        host + "/pics/" + std::string(200, 'a') + ".png"};
    std::vector<std::string> entries;
    // Numbered ids, com.bad0 to com.bad7, let the checks below find the log line of each refused
    // entry.
    for (std::size_t i = 0; i < unsafe.size(); ++i) entries.push_back(Entry("com.bad" + std::to_string(i), unsafe[i]));
    entries.push_back(Entry("com.good", Pic("good.png")));
    catalogue = Array(entries);
    Serve("good.png", PngBytes(3, 3));
    ScopedLogCapture log;
    Build();
    ASSERT_TRUE(Loaded());
    ASSERT_EQ(server->adData.size(), 1u);
    EXPECT_EQ(server->adData[0].id, "com.good");
    // Eight refused elements and the good one make 9, although adData keeps only one.
    EXPECT_EQ(server->maxRecheckCounter, int(unsafe.size()) + 1);
    for (std::size_t i = 0; i < unsafe.size(); ++i)
        EXPECT_TRUE(log.Contains("(id \"com.bad" + std::to_string(i) + "\") is left out: the picture address"))
            << unsafe[i];
    EXPECT_EQ(PictureHits(), 1);
    // Nothing was written beside the cache folder's own files.
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        const fs::path relative = fs::relative(item.path(), folder);
        if (!item.is_regular_file()) continue;
        // Each file found must start with one of the two folder names; a picture name that had
        // climbed out of the data folder would leave a file directly under the scratch folder.
        EXPECT_TRUE(relative.string().rfind("data/", 0) == 0 || relative.string().rfind("content/", 0) == 0)
            << relative;
    }
}

TEST(PictureFileName, TheLastPathSegmentMustBeAPlainName) {
    // The name is the last path segment without its query and fragment, and the base name ends at
    // the first dot, so promo.v2.jpg gives "promo". Percent signs are kept as written and not
    // decoded. Refused are an empty segment, a leading dot, two dots in a row, a backslash, a
    // colon, a control character and bytes outside ASCII.
    const struct {
        const char* url;
        const char* fileName;  // null: refused
        const char* baseName;
    } cases[] = {
        {"https://cdn.example/games/promo.png", "promo.png", "promo"},
        {"https://cdn.example/games/promo.v2.jpg?size=big#top", "promo.v2.jpg", "promo"},
        {"promo_1-b~c%20d+e.png", "promo_1-b~c%20d+e.png", "promo_1-b~c%20d+e"},
        {"https://cdn.example/noextension", "noextension", "noextension"},
        {"https://cdn.example/games/", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"https://cdn.example/..", nullptr, nullptr},
        {"https://cdn.example/.", nullptr, nullptr},
        {"https://cdn.example/a..b.png", nullptr, nullptr},
        {"https://cdn.example/.profile", nullptr, nullptr},
        {"https://cdn.example/a\\..\\b.png", nullptr, nullptr},
        {"C:\\evil.png", nullptr, nullptr},
        {"https://cdn.example/a:b.png", nullptr, nullptr},
        {"https://cdn.example/tab\there.png", nullptr, nullptr},
        {"https://cdn.example/caf\xc3\xa9.png", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const PictureFileName name = PictureFileNameOf(c.url);
        if (!c.fileName) {
            EXPECT_FALSE(name.ok()) << c.url;
            // A refusal also leaves the name empty, so a caller that forgets to ask ok() gets no
            // usable path from it.
            EXPECT_TRUE(name.fileName.empty()) << c.url;
            continue;
        }
        ASSERT_TRUE(name.ok()) << c.url << ": " << name.error;
        EXPECT_EQ(name.fileName, c.fileName);
        EXPECT_EQ(name.baseName, c.baseName);
    }
    EXPECT_TRUE(PictureFileNameOf(std::string("https://h/a\0b.png", 17)).error.size() > 0);
}

TEST_F(HouseAds, TheStoreIdReachesTheStoreAsDataOnly) {
    // Both entries share one picture, so the id is all that sets them apart. The first carries
    // characters that mean something in a query or a shell and has to be gone before any address
    // is built from it.
    catalogue = Array({Entry("com.x&id=evil;rm -rf ~", Pic("x.png")), Entry("com.maker.x_2", Pic("x.png"))});
    Serve("x.png", PngBytes(2, 2));
    ScopedLogCapture log;
    Build();
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(log.Contains("(id \"com.x&id=evil;rm -rf ~\") is left out: the id is not a store id"));
    ASSERT_EQ(server->adData.size(), 1u);
    EXPECT_TRUE(server->ShowHouseAd());
    server->ClickADBtn();
    EXPECT_EQ(Opened(), (std::vector<std::string>{"market://details?id=com.maker.x_2"}));
}

TEST(DeviceDiagonal, IsTheScreenDiagonalInInches) {
    DeviceInfo device;
    device.screenWidth = 1920;
    device.screenHeight = 1080;
    device.dpi = 160;
    // The diagonal is the square root of 1920² + 1080², about 2202.9 pixels, and at 160 dots per
    // inch that makes 13.768 inches.
    EXPECT_NEAR(HouseAdServerData::DeviceDiagonalSizeInInches(device), 13.768f, 0.01f);
}

}  // namespace
}  // namespace sup
