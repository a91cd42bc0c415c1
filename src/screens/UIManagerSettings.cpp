// Settings, pause and the small panels: the volume sliders (applied live, saved when the panel
// closes), the look speed, pausing and resuming the game, home, rate-us and more-games, and the
// cleaner's panel.

#include <cmath>
#include <cstdio>
#include <string>

#include "boot/SoundManager.h"
#include "checkout/FirstPersonController.h"
#include "checkout/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/AudioSource.h"
#include "save/GameEconomy.h"
#include "screens/StoreReview.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// Handles the settings and pause panels and the smaller ones beside them, applying their effects
// to the world's time scale, the sound and the player controller. Pausing stops time, the audio
// listener and the music. Resuming must go through ResumeGame, because it turns the listener back
// on before OpenClosePausePanel(false) restores the rest. The Escape-style toggle takes the same
// two paths as the buttons.
constexpr int kBootScene = 0;

void Show(GameObject* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

void Enable(Component* component, bool on) {
    if (component) component->SetEnabled(on);
}

// The look speed as its label shows it: up to two decimals, no trailing zeros.
std::string SpeedText(float value) {
    // Infinity and NaN have no digits to trim, so they are shown as 0.
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    // Trimming stops at the point, so zeros before it survive: 1.50 gives "1.5", and 10.00 gives
    // "10." and then "10".
    if (text.back() == '.') text.pop_back();
    // A tiny negative value such as -0.001 rounds to "-0.00" and is trimmed to "-0"; the sign is
    // dropped.
    return text == "-0" ? "0" : text;
}

// The manager's own reference wins, with the GameManager's as fallback; the result is null when
// neither is set, so callers test it.
FirstPersonController* Player(const UIManager& ui) {
    if (ui.firstPersonController) return ui.firstPersonController.get();
    return GameManager::instance ? GameManager::instance->firstPersonController.get() : nullptr;
}
}  // namespace

void UIManager::OnSliderValueChange(float value) {
    if (FirstPersonController* player = Player(*this)) player->RotationSpeed = value;
    if (sliderValue) sliderValue->text = SpeedText(value);
}

void UIManager::OpenCloseSettingPanel(bool buttonState) {
    Play(SelectSound::playGenericButtonSound);
    Show(Panel(Panels::SettingPanel), buttonState);
    // Slider moves don't write the file; closing the panel does it once.
    if (!buttonState && GameEconomy::Instance) GameEconomy::Instance->UpdateJsonFile();
}

void UIManager::OpenClosePausePanel(bool buttonState) {
    Play(SelectSound::playGenericButtonSound);
    Show(Panel(Panels::PausePanel), buttonState);
    // Lowered in both directions; the closing path raises the buttons again once time is running.
    SetShopAndMarketPlaceButtonCanvas(0);
    SoundManager* sound = Sound();
    if (buttonState) {
        world().SetTimeScale(0);
        if (sound) {
            Enable(sound->audioListener.get(), false);
            Enable(sound->backGroundMusic.get(), false);
        }
        HideTutorialInstruction();
        return;
    }
    world().SetTimeScale(1);
    SetShopAndMarketPlaceButtonCanvas(1);
    // Only the music comes back here. The listener, also switched off by pausing, is turned on by
    // ResumeGame.
    if (sound) Enable(sound->backGroundMusic.get(), true);
    EnableCustomerWaitInstruction();
}

void UIManager::ResumeGame() {
    Play(SelectSound::playGenericButtonSound);
    if (SoundManager* sound = Sound()) Enable(sound->audioListener.get(), true);
    OpenClosePausePanel(false);
    ShowInterstitialAd();
}

void UIManager::Home() {
    Play(SelectSound::playGenericButtonSound);
    // Pausing sets the time scale to 0, so it is put back before the scene changes.
    world().SetTimeScale(1);
    world().LoadScene(kBootScene);
}

void UIManager::TogglePauseFromKeyboard() {
    GameObject* pausePanel = Panel(Panels::PausePanel);
    if (pausePanel && pausePanel->activeInHierarchy()) {
        ResumeGame();
        return;
    }
    const Button* pause = tutorial.pauseButton.get();
    // The key obeys the pause button: if that is hidden or not interactable, pausing is refused.
    if (pause && pause->gameObject().activeInHierarchy() && pause->interactable())
        OpenClosePausePanel(true);
}

void UIManager::RateUS() {
    Play(SelectSound::playGenericButtonSound);
    if (StoreReview* review = world().FindComponent<StoreReview>()) review->AndroidReviewRequest();
}

void UIManager::MoreGames() {
    Play(SelectSound::playGenericButtonSound);
    Show(Panel(Panels::MoreGamesCanvas), true);
    Show(Panel(Panels::MoreGamesPanel), true);
}

void UIManager::OpenWasherManPanel() {
    Play(SelectSound::AlertSound);
    Show(washerMan.washerManPanel.get(), true);
    Show(washerMan.interactionHandOfWasherMan.get(), false);
}

void UIManager::CloseWasherManPanel() {
    Play(SelectSound::playGenericButtonSound);
    Show(washerMan.washerManPanel.get(), false);
    // Zero scale makes the background invisible without changing its active flag.
    if (washerMan.washerManPanelBg) washerMan.washerManPanelBg->transform().SetLocalScale({0, 0, 0});
    if (FirstPersonController* player = Player(*this)) player->ResetWasherPanelHand();
}

}  // namespace sup
