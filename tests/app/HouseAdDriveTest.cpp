// The house ad through the protocol with a local catalogue server: the pause panel's more-games
// button shows the first app's picture, a tap on it opens that app's store page, closing the ad
// loads the next app, and opening the panel again shows it; installed apps are passed by.

#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "AppFixture.h"
#include "support/LocalWebServer.h"
#include "support/PictureBytes.h"

namespace sup::testing {
namespace {

using Json = GameProcess::Json;

class HouseAdDrive : public AppFixture {
  protected:
    LocalWebServer web;
    std::mutex mutex;
    int pictureRequests = 0;

    void SetUp() override {
        web.server.Get("/catalogue.json", [this](const httplib::Request&, httplib::Response& res) {
            const std::string pics = web.Address() + "/pics/";
            res.set_content(R"([{"id":"com.maker.alpha","name":"Alpha","image_url":")" + pics +
                                R"(alpha.png","value":"1","desc":"a"},{"id":"com.maker.beta","name":"Beta","image_url":")" +
                                pics + R"(beta.png","value":"1","desc":"b"}])",
                            "application/json");
        });
        web.server.Get(R"(/pics/(\w+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
            {
                const std::lock_guard lock(mutex);
                ++pictureRequests;
            }
            res.set_content(PngBytes(req.matches[1] == "alpha" ? 60 : 40, 30), "image/png");
        });
        web.Start();
    }

    // A first run makes the saves and is then moved past the tutorial, which holds the pause
    // button back; no interstitial covers the panels.
    void StartPastTheTutorial(const std::string& installed = "[]") {
        const std::string settings = (data / "settings.json").string();
        std::ofstream(settings) << R"({"ads": {"dontshowAdInTesting": true}, "sdk": {"installedApps": )" +
                                       installed + R"(}, "URL_Android": ")" + web.Address() +
                                       R"(/catalogue.json"})";
        Start({"--settings", settings});
        Send({{"cmd", "step"}, {"seconds", 5}});
        ASSERT_EQ(game->Finish(), 0);
        Json economy = ReadSave("GameEconomy");
        economy["isTutorialCompleted"] = true;
        std::ofstream(data / "GameEconomy") << economy.dump();
        Start({"--settings", settings});
    }
    void Tap(const std::string& target) {
        const Json answer = Send({{"cmd", "tap"}, {"target", target}});
        ASSERT_TRUE(answer["ok"]) << target << ": " << answer.dump();
    }
    // The answers come from the server's thread: the game steps a tenth of a second at a time
    // with a moment between, for at most a minute of game time.
    bool StepUntilHouseAd(const std::function<bool(const Json&)>& done) {
        for (int i = 0; i < 600; ++i) {
            const Json houseAds = State()["houseAds"];
            if (houseAds.is_object() && done(houseAds)) return true;
            Send({{"cmd", "step"}, {"seconds", 0.1}});
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    bool Visible(const std::string& name) {
        const Json answer = Send({{"cmd", "ui"}});
        for (const Json& element : answer["elements"])
            if (element["name"] == name) return true;
        return false;
    }
};

TEST_F(HouseAdDrive, TheAdShowsOpensItsStorePageAndRotates) {
    StartPastTheTutorial();
    ASSERT_TRUE(StepUntilHouseAd([](const Json& h) { return h["isLoaded"] == true; }));
    Json state = State();
    EXPECT_EQ(state["houseAds"]["ad"]["id"], "com.maker.alpha");
    EXPECT_EQ(state["houseAds"]["picture"]["width"], 60);
    Tap("playButton");
    Send({{"cmd", "step"}, {"seconds", 3}});

    Tap("pauseButton");
    Send({{"cmd", "step"}, {"seconds", 1}});
    Tap("moreGamesButton");
    Send({{"cmd", "step"}, {"seconds", 0.5}});
    state = State();
    EXPECT_TRUE(state["houseAds"]["panelShown"]);
    EXPECT_EQ(state["preferences"]["com.maker.alpha"], 1);
    EXPECT_TRUE(Visible("houseAdImage"));

    Tap("houseAdImage");
    state = State();
    EXPECT_EQ(state["storePagesOpened"], Json::parse(R"(["market://details?id=com.maker.alpha"])"));
    EXPECT_FALSE(state["houseAds"]["panelShown"]);
    EXPECT_FALSE(Visible("houseAdImage"));
    EXPECT_TRUE(Visible("moreGamesCloseButton"));

    // Opened again, the panel loads the app in turn and shows it once it is ready.
    Tap("moreGamesCloseButton");
    Tap("moreGamesButton");
    ASSERT_TRUE(StepUntilHouseAd([](const Json& h) { return h["panelShown"] == true; }));
    EXPECT_EQ(State()["preferences"]["com.maker.alpha"], 2);

    // Closing loads the next app a second later; it shows the next time the panel opens.
    Tap("houseAdCloseButton");
    ASSERT_TRUE(StepUntilHouseAd([](const Json& h) {
        return h["currentAd"] == 1 && h["isLoaded"] == true;
    }));
    state = State();
    EXPECT_FALSE(state["houseAds"]["panelShown"]);
    EXPECT_EQ(state["houseAds"]["adLoadStatus"], "Loading Next Ad....");
    EXPECT_EQ(state["houseAds"]["picture"]["width"], 40);
    Tap("moreGamesCloseButton");
    Tap("moreGamesButton");
    Send({{"cmd", "step"}, {"seconds", 0.5}});
    state = State();
    EXPECT_TRUE(state["houseAds"]["panelShown"]);
    EXPECT_EQ(state["houseAds"]["ad"]["id"], "com.maker.beta");
    EXPECT_EQ(state["preferences"]["com.maker.beta"], 1);
    EXPECT_EQ(state["preferences"]["houseAdCounter"], 1);
    for (const Json& line : state["log"])
        if (line["level"] == "error") ADD_FAILURE() << line.dump();
    const std::lock_guard lock(mutex);
    EXPECT_EQ(pictureRequests, 2) << "the first app's picture came from the cache the second time";
}

TEST_F(HouseAdDrive, AnInstalledAppIsPassedBy) {
    StartPastTheTutorial(R"(["com.maker.alpha"])");
    ASSERT_TRUE(StepUntilHouseAd([](const Json& h) { return h["isLoaded"] == true; }));
    const Json state = State();
    EXPECT_EQ(state["houseAds"]["ad"]["id"], "com.maker.beta");
    EXPECT_EQ(state["houseAds"]["currentAd"], 1);
    const Json steered = Send({{"cmd", "sdk"}, {"installedApps", Json::array()}});
    EXPECT_EQ(steered["installedApps"], Json::array());
    EXPECT_FALSE(Send({{"cmd", "sdk"}, {"installedApps", "com.maker.alpha"}})["ok"]);
}

}  // namespace
}  // namespace sup::testing
