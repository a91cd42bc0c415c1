// The loading scene: the three 4 s tweens, the analytics start at 3 s, the gameplay scene at
// 4 s, the reporter kept across loads, the error without a reporter, and Home booting again.

#include <gtest/gtest.h>

#include <string>

#include "boot/MainMenu.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "save/GameRun.h"
#include "scenes/boot/BuildLoadingScene.h"
#include "services/FirebaseManager.h"

namespace sup {
namespace {

// Kept across loads; reads the percentage label after the tweens of every frame.
struct LabelWatcher : Component {
    // The label belongs to the loading scene while the watcher outlives it. Once the label is
    // destroyed the Ref reads as unset, and lastSeen keeps the final text.
    Ref<Text> label;
    std::string lastSeen;
    void LateUpdate() override {
        if (label) lastSeen = label->text;
    }
};

struct Marker : Component {};

struct Boot : ::testing::Test {
    World world;
    int gamePlayLoads = 0;
    void SetUp() override {
        world.RegisterScene(0, "Loading",
                            [](World& w) { BuildLoadingScene(w, test::ShippedContent()); });
        world.RegisterScene(1, "GamePlay", [this](World& w) {
            ++gamePlayLoads;
            w.CreateObject("store").AddComponent<Marker>();
        });
    }
    // Runs whole frames of 1/60 s, so it can overshoot by up to 0.017 s. The tests therefore check
    // 0.05 s, three frames, before and after each deadline: a stop at 2.95 ends by 2.967, still
    // short of 3.
    void StepToTime(double seconds) {
        while (world.time().time < seconds) world.Tick(1.0f / 60.0f);
    }
    // Dereferences without a check, so it may be called only while the loaded scene has a
    // MainMenu.
    MainMenu& menu() { return *world.FindComponent<MainMenu>(); }
};

TEST_F(Boot, ShowsTheLoadingPanelAndStartsAtZeroPercent) {
    world.LoadScene(0);
    EXPECT_FALSE(menu().loadingView.loadingPanel->activeSelf());
    // A text the screen would not write itself, so the check below proves that the first frame
    // replaced it.
    menu().loadingView.loadingPercentage->text = "stale";
    world.SetTimeScale(0);  // the first frame's tweens stay at their start
    world.Tick(1.0f / 60.0f);
    EXPECT_TRUE(menu().loadingView.loadingPanel->activeSelf());
    EXPECT_EQ(menu().loadingView.loadingPercentage->text, "0 % ");
    EXPECT_FLOAT_EQ(menu().loadingView.loadingFiller->fillAmount(), 0);
}

TEST_F(Boot, AnalyticsStartAtThreeSecondsAndTheGamePlaySceneAtFour) {
    world.LoadScene(0);
    FirebaseManager& reporter = *world.FindComponent<FirebaseManager>();
    // The plain reference would dangle if the load destroyed the reporter. The Ref can be asked
    // whether it is still there.
    Ref<FirebaseManager> kept(reporter);
    StepToTime(2.95);
    EXPECT_EQ(reporter.initializeRequests(), 0);
    StepToTime(3.05);
    EXPECT_EQ(reporter.initializeRequests(), 1);
    StepToTime(3.95);
    EXPECT_EQ(world.sceneIndex(), 0);
    EXPECT_EQ(gamePlayLoads, 0);
    StepToTime(4.05);
    EXPECT_EQ(world.sceneIndex(), 1);
    EXPECT_EQ(gamePlayLoads, 1);
    ASSERT_TRUE(kept) << "the reporter survives the load";
    EXPECT_EQ(FirebaseManager::Instance.get(), kept.get());
    EXPECT_EQ(world.FindComponent<MainMenu>(), nullptr);
    EXPECT_FALSE(MainMenu::Instance) << "the boot screen went with its scene";
}

TEST_F(Boot, BarFillsIconSlidesAndTextReachesOneHundredPercentAtFourSeconds) {
    world.LoadScene(0);
    GameObject& watcherObject = world.CreateObject("watcher");
    // Without this the watcher would go with scene 0, and the last percentage could not be read
    // after the load.
    world.KeepAcrossScenes(watcherObject);
    LabelWatcher& watcher = watcherObject.AddComponent<LabelWatcher>();
    watcher.label = menu().loadingView.loadingPercentage;
    const float iconStartX = menu().loadingView.loadingIcon->transform().localPosition().x;
    // The goal is 1200 to the right of the anchored position, while the progress is measured on
    // the local position. Both are read before the first step, while the icon is still at its
    // start.
    const float iconTargetX = menu().loadingView.loadingIcon->anchoredPosition().x + 1200;
    Ref<Image> filler = menu().loadingView.loadingFiller;
    Ref<RectTransform> icon = menu().loadingView.loadingIcon;
    StepToTime(2.0);
    EXPECT_GT(filler->fillAmount(), 0.5f) << "default ease runs ahead of linear";
    EXPECT_LT(filler->fillAmount(), 1.0f);
    EXPECT_GT(icon->transform().localPosition().x, iconStartX);
    StepToTime(3.99);
    EXPECT_NEAR(icon->transform().localPosition().x, iconTargetX, 1.0f);
    EXPECT_NEAR(filler->fillAmount(), 1.0f, 0.001f);
    StepToTime(4.05);
    EXPECT_EQ(world.sceneIndex(), 1);
    // The label went with its scene, so the final text comes from the watcher, which copied it on
    // the last frame the label existed.
    EXPECT_EQ(watcher.lastSeen, "100 % ");
}

TEST_F(Boot, WithoutAReporterLogsTheErrorAndStillLoadsTheGame) {
    // Registering index 0 again replaces the loader from SetUp with a scene that has a MainMenu
    // and no FirebaseManager.
    world.RegisterScene(0, "Loading",
                        [](World& w) { w.CreateObject("MainMenu").AddComponent<MainMenu>(); });
    // Has to be in place before the load, because the error is expected before any frame has run.
    ScopedLogCapture logs;
    world.LoadScene(0);
    EXPECT_TRUE(logs.Contains("Firebase reference is Null.Assign the reference"));
    StepToTime(4.05);
    EXPECT_EQ(world.sceneIndex(), 1);
}

TEST_F(Boot, HomeBootsAgainAndTheNewBootScreenClaimsTheInstance) {
    world.LoadScene(0);
    StepToTime(4.05);
    ASSERT_EQ(gamePlayLoads, 1);
    world.LoadScene(0);
    // MainMenu claims its instance in its start step, so a frame has to pass before the check.
    world.Tick(1.0f / 60.0f);
    ASSERT_TRUE(MainMenu::Instance);
    EXPECT_EQ(MainMenu::Instance.get(), world.FindComponent<MainMenu>());
    // The clock runs on across scene loads, so the second wait is counted from the present time.
    // Waiting for 4.05 itself would end at once.
    StepToTime(world.time().time + 4.05);
    EXPECT_EQ(world.sceneIndex(), 1);
    EXPECT_EQ(gamePlayLoads, 2);
}

TEST(PercentageText, IsTheNumberThenSpacePercentSpace) {
    EXPECT_EQ(MainMenu::PercentageText(0), "0 % ");
    EXPECT_EQ(MainMenu::PercentageText(57), "57 % ");
    EXPECT_EQ(MainMenu::PercentageText(100), "100 % ");
}

}  // namespace
}  // namespace sup
