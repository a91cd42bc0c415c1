// The controller's start step and the start of play: settings at start, the first refresh of
// the cards 1 s in, the device layout, and the start panel's two-second loading bar.

#include <string>

#include "boot/MainMenu.h"
#include "boot/SoundManager.h"
#include "common/StaticVariables.h"
#include "checkout/GameManager.h"
#include "customers/CustomersManager.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "save/GameEconomy.h"
#include "screens/UIManager.h"
#include "services/FirebaseManager.h"

namespace sup {

// Wires the settings sliders, applies the stored volumes and later takes the player from the menu
// into play. Both volumes live in the economy record: they are read from it at start, and the
// slider handlers write each change back and pass it to the sound player. Play begins in
// LoadGamePlay, whose filler tween calls OpenGamePlay when it completes; with the bar missing,
// OpenGamePlay runs directly. Deferred callbacks hold a reference to the controller and test it
// first, since it may be gone by then.
void UIManager::Start() {
    // A second controller stops here, before it adds listeners or starts the routine, so a slider
    // move is not handled twice.
    if (instance.get() != this) return;
    const Ref<UIManager> self(this);
    if (musicSlider)
        musicSlider->onValueChanged.AddListener([self](float value) {
            if (self) self->OnMusicSliderValueChange(value);
        });
    if (soundSlider)
        soundSlider->onValueChanged.AddListener([self](float value) {
            if (self) self->OnSoundSliderValueChange(value);
        });
    signaledShelvesList.clear();
    SetSettingSliderValuesAtGameStart();
    StartRoutine(InitailCalls());
    AdjustScreenResolution();
    SetGetCashAmount();
    if (!soundManager) soundManager = SoundManager::Instance;
}

Routine UIManager::InitailCalls() {
    // Everything below the wait runs after the rest of Start, so the layout and the cash amount
    // are set before the cards are refreshed.
    co_await StaticVariables::waitOneSec;
    SetGameEconomyData();
    UpdateTextOfCards();
    UpdateCartsUI();
    UpdateShelvesLockedStatusAtShop();
}

void UIManager::SetSettingSliderValuesAtGameStart() {
    const GameEconomyData* economy = Economy();
    if (!economy) return;
    // Both values are copied before the handlers run, because the handlers write to the same
    // record.
    const float music = economy->musicValue;
    const float sound = economy->soundValue;
    // The handlers run even when a slider already shows the stored value.
    if (musicSlider) musicSlider->SetValueWithoutNotify(music);
    if (soundSlider) soundSlider->SetValueWithoutNotify(sound);
    OnMusicSliderValueChange(music);
    OnSoundSliderValueChange(sound);
}

void UIManager::OnMusicSliderValueChange(float musicValue) {
    // Changes the record in memory only; nothing here writes the save file.
    if (GameEconomyData* economy = Economy()) economy->musicValue = musicValue;
    if (SoundManager* player = Sound()) player->SetGamePlayMusic(musicValue);
}

void UIManager::OnSoundSliderValueChange(float soundValue) {
    if (GameEconomyData* economy = Economy()) economy->soundValue = soundValue;
    SoundManager* player = Sound();
    if (player && player->buttonAudioSound) player->buttonAudioSound->SetVolume(soundValue);
}

void UIManager::LoadGamePlay() {
    // A second tap while the bar runs would start play twice.
    if (loadingGamePlay_) return;
    const LoadingView& view = loadingView;
    if (!view.loadingPanel || !view.loadingFiller) {
        log::Warning("UIManager: the loading bar is not in the scene; play starts at once");
        OpenGamePlay();
        return;
    }
    // Set before the tweens start and cleared in the completion callback just before play opens.
    // The early return above leaves it false.
    loadingGamePlay_ = true;
    view.loadingPanel->SetActive(true);
    const Ref<Text> percentage = view.loadingPercentage;
    // Linear, so the count reaches 100 exactly when the bar is full.
    world()
        .tweens()
        .Counter(0, 100, kLoadingSeconds,
                 [percentage](int value) {
                     if (percentage) percentage->text = MainMenu::PercentageText(value);
                 })
        .SetEase(Ease::Linear);
    // The target is relative to where the layout put the icon: from x = 40 it ends at 40 plus
    // kLoadingIconTravel, in step with the bar.
    if (RectTransform* icon = view.loadingIcon.get())
        tween::AnchoredMoveX(*icon, icon->anchoredPosition().x + kLoadingIconTravel,
                             kLoadingSeconds)
            .SetEase(Ease::Linear);
    const Ref<UIManager> self(this);
    tween::Fill(*view.loadingFiller, 1, kLoadingSeconds).SetEase(Ease::Linear).OnComplete([self] {
        if (!self) return;
        self->loadingGamePlay_ = false;
        if (self->loadingView.loadingFiller) self->loadingView.loadingFiller->SetFillAmount(1);
        if (self->loadingView.loadingPanel) self->loadingView.loadingPanel->SetActive(false);
        self->OpenGamePlay();
    });
}

void UIManager::OpenGamePlay() {
    if (GameManager* game = GameManager::instance.get()) game->myBooleans.isGameStarted = true;
    Play(SelectSound::playGenericButtonSound);
    if (GameObject* panel = Panel(Panels::MainMenuPanel)) panel->SetActive(false);
    const GameEconomyData* economy = Economy();
    // A finished game gets the alert and no customer. Without a record the test fails, so a
    // customer is still sent.
    if (economy && economy->isGameCompleted)
        OpenAlertPanel(kGameCompletedAlert, 0, 0);
    else if (CustomersManager* customers = CustomersManager::Instance.get())
        customers->SendCustomerOfNextLevel(true);
    CheckIsShelfPurchased();
    CheckTutorial();
    // Fetched again because a save made during the calls above replaces the record, which would
    // leave the earlier pointer stale.
    economy = Economy();
    // The stored level counts from 0 and the event from 1, so levelNumber 0 reports
    // "GP_Lvl_1_Started".
    if (FirebaseManager* reporter = FirebaseManager::Instance.get(); reporter && economy)
        reporter->ReportEvent("GP_Lvl_" + std::to_string(economy->levelNumber + 1) + "_Started");
}

}  // namespace sup
