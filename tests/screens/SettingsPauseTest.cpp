// Settings, pause and the small panels: volumes applied live and saved only when the settings
// close, the look speed, what pausing stops and what resuming and closing each bring back, home
// from a paused game, Esc, and the cleaner's panel.

#include <string>

#include "HudFixture.h"
#include "boot/SoundManager.h"
#include "checkout/FirstPersonController.h"
#include "platform/core/World.h"
#include "platform/scene/AudioSource.h"
#include "platform/window/InputState.h"
#include "screens/StoreReview.h"

namespace sup::hud_test {
namespace {

// Answers review requests by counting them, so the test can see that the button asked without any
// store being involved.
class CountingReview : public Component, public StoreReview {
  public:
    int requests = 0;
    void AndroidReviewRequest() override { ++requests; }
};

class Settings : public HudRun {
  protected:
    void SetUp() override {
        HudRun::SetUp();
        SoundManager& sound = *SoundManager::Instance;
        // A listener is added only when the sound manager has none. The pause tests switch it off
        // and on, so they need one to look at.
        if (!sound.audioListener)
            sound.audioListener = run->world.CreateObject("ears").AddComponent<AudioListener>();
        PastFirstRefresh();
    }
    SoundManager& sound() { return *SoundManager::Instance; }
    GameObject& PausePanel() { return *ui().Panel(UIManager::Panels::PausePanel); }
    // The helpers read the components' own enabled flags, so they show what pausing really did and
    // not what the UI believes.
    bool ListenerOn() { return sound().audioListener->enabled(); }
    bool MusicOn() { return sound().backGroundMusic->enabled(); }
};

TEST_F(Settings, SlidersChangeTheVolumesAtOnceAndTheFileOnlyWhenThePanelCloses) {
    ui().OpenCloseSettingPanel(true);
    EXPECT_TRUE(ui().Panel(UIManager::Panels::SettingPanel)->activeSelf());
    // The saved value before any change, needed to tell a live change from one that has reached
    // the file.
    const float savedMusic = Saved().musicValue;
    ui().musicSlider->SetValue(1);
    ui().soundSlider->SetValue(0.25f);
    // A value passes through three places: the audio source at once, the economy at once, and the
    // file only on closing. The source gets half of the slider for music, so 1 becomes 0.5, while
    // sounds take the value as it is.
    EXPECT_FLOAT_EQ(sound().backGroundMusic->volume(), 0.5f) << "music plays at half the slider";
    EXPECT_FLOAT_EQ(sound().buttonAudioSound->volume(), 0.25f);
    EXPECT_FLOAT_EQ(economy().musicValue, 1);
    EXPECT_FLOAT_EQ(Saved().musicValue, savedMusic) << "not saved while the panel is open";
    ui().OpenCloseSettingPanel(false);
    EXPECT_FALSE(ui().Panel(UIManager::Panels::SettingPanel)->activeSelf());
    EXPECT_FLOAT_EQ(Saved().musicValue, 1);
    EXPECT_FLOAT_EQ(Saved().soundValue, 0.25f);
}

TEST_F(Settings, TheLookSpeedSliderSetsThePlayersTurnAndShowsIt) {
    ASSERT_TRUE(ui().lookSpeedSlider);
    ui().lookSpeedSlider->SetValue(4.5f);
    FirstPersonController* player = game().firstPersonController.get();
    // If the world has no player, one is added and handed to the UI. The slider already stands at
    // 4.5 by then, so it is moved to 4.75 and back to make the final set a real change.
    if (!player) {
        player = &run->world.CreateObject("player").AddComponent<FirstPersonController>();
        ui().firstPersonController = *player;
        ui().lookSpeedSlider->SetValue(4.5f + 0.25f);
        ui().lookSpeedSlider->SetValue(4.5f);
    }
    EXPECT_FLOAT_EQ(player->RotationSpeed, 4.5f);
    EXPECT_EQ(ui().sliderValue->text, "4.5");
    ui().lookSpeedSlider->SetValue(2);
    // A whole number is shown without decimals, 2 and not 2.0.
    EXPECT_EQ(ui().sliderValue->text, "2");
}

TEST_F(Settings, PauseStopsTimeListenerAndMusicAndEachWayBackRestoresItsShare) {
    struct Case {
        const char* name;
        bool resume;  // ResumeGame, else OpenClosePausePanel(false) alone
        bool listenerBack;
        int ads;
    };
    // Both ways close the panel, restart time and bring the music back. Only ResumeGame also
    // switches the listener on again and shows an ad.
    for (const Case c : {Case{"resume", true, true, 1}, Case{"close", false, false, 0}}) {
        SCOPED_TRACE(c.name);
        // Each round starts with the listener on, so the checks do not depend on what an earlier
        // round left behind.
        sound().audioListener->SetEnabled(true);
        const int adsBefore = ads->shown;
        ui().OpenClosePausePanel(true);
        EXPECT_TRUE(PausePanel().activeSelf());
        EXPECT_FLOAT_EQ(run->world.timeScale(), 0);
        EXPECT_FALSE(ListenerOn());
        EXPECT_FALSE(MusicOn());
        const double before = run->world.time().time;
        // A full second of real stepping at time scale 0 must not move the game's clock at all.
        run->Step(1);
        EXPECT_DOUBLE_EQ(run->world.time().time, before) << "game time stands still";
        if (c.resume)
            ui().ResumeGame();
        else
            ui().OpenClosePausePanel(false);
        EXPECT_FALSE(PausePanel().activeSelf());
        EXPECT_FLOAT_EQ(run->world.timeScale(), 1);
        EXPECT_TRUE(MusicOn());
        EXPECT_EQ(ListenerOn(), c.listenerBack);
        EXPECT_EQ(ads->shown - adsBefore, c.ads) << "resuming shows an interstitial";
    }
}

TEST_F(Settings, ThePausePanelsButtonsAppearOnRealTime) {
    ui().OpenClosePausePanel(true);
    GameObject* resume = run->world.FindIncludingInactive("resumeButton");
    ASSERT_NE(resume, nullptr);
    EXPECT_FALSE(resume->activeInHierarchy());
    // The button is hidden at first and has to appear while the time scale is 0, so its delay must
    // run on real time; a delay in game time would never end here.
    run->Step(0.9f);
    EXPECT_TRUE(resume->activeInHierarchy()) << "while the game is paused";
}

TEST_F(Settings, HomeWhilePausedLoadsTheBootSceneAtFullSpeed) {
    bool bootBuilt = false;
    run->world.RegisterScene(0, "Boot", [&bootBuilt](World&) { bootBuilt = true; });
    ui().OpenClosePausePanel(true);
    ui().Home();
    // Checked before the next frame: the speed is restored by Home() itself, while the scene is
    // built only in the frame that follows.
    EXPECT_FLOAT_EQ(run->world.timeScale(), 1);
    Frames(1);
    EXPECT_TRUE(bootBuilt);
    EXPECT_EQ(run->world.sceneIndex(), 0);
}

TEST_F(Settings, EscOpensThePausePanelAndClosesItAgain) {
    InputState input;
    // The services keep a plain pointer to this local object, so it is cleared again at the end of
    // the test, before the object goes away.
    run->services->input = &input;
    // One press lasts exactly one frame. If the key stayed set, the following frames would count
    // as new presses and toggle the panel again.
    auto PressEsc = [&] {
        input.keysPressed[static_cast<std::size_t>(Key::Escape)] = true;
        Frames(1);
        input.keysPressed.fill(false);
    };
    PressEsc();
    EXPECT_TRUE(PausePanel().activeSelf());
    EXPECT_FLOAT_EQ(run->world.timeScale(), 0);
    PressEsc();
    EXPECT_FALSE(PausePanel().activeSelf());
    EXPECT_FLOAT_EQ(run->world.timeScale(), 1);
    // Esc closes by way of the full resume, so the listener returns, which closing the panel alone
    // would not do.
    EXPECT_TRUE(ListenerOn()) << "as the resume button";
    ui().tutorial.pauseButton->SetInteractable(false);
    PressEsc();
    EXPECT_FALSE(PausePanel().activeSelf()) << "not while the pause button is held back";
    run->services->input = nullptr;
}

TEST_F(Settings, RateUsAsksForAReviewAndMoreGamesShowsItsPanels) {
    CountingReview& review = run->world.CreateObject("review").AddComponent<CountingReview>();
    ui().RateUS();
    EXPECT_EQ(review.requests, 1);
    ui().MoreGames();
    EXPECT_TRUE(ui().Panel(UIManager::Panels::MoreGamesCanvas)->activeSelf());
    EXPECT_TRUE(ui().Panel(UIManager::Panels::MoreGamesPanel)->activeSelf());
}

TEST_F(Settings, TheCleanersPanelOpensFromItsHandAndClosesToNothing) {
    ui().ActiveHandForWasherMan(true);
    GameObject& hand = *ui().washerMan.interactionHandOfWasherMan;
    EXPECT_TRUE(hand.activeSelf());
    ui().OpenWasherManPanel();
    EXPECT_TRUE(ui().washerMan.washerManPanel->activeSelf());
    EXPECT_FALSE(hand.activeSelf());
    ui().CloseWasherManPanel();
    EXPECT_FALSE(ui().washerMan.washerManPanel->activeSelf());
    // Closing puts the background's scale at 0 at once, with no frame run in between. The next
    // opening must therefore grow it back, which takes up to half a second.
    EXPECT_FLOAT_EQ(ui().washerMan.washerManPanelBg->transform().localScale().x, 0);
    ui().OpenWasherManPanel();
    run->Step(0.5f);
    EXPECT_FLOAT_EQ(ui().washerMan.washerManPanelBg->transform().localScale().x, 1)
        << "the next opening pops it back";
}

}  // namespace
}  // namespace sup::hud_test
