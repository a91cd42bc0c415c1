/*
 * Drives the panel shown while a rewarded ad loads. OnEnable asks for an ad if none is ready and
 * starts a timer; when it ends, StartAdTimer either closes the panel and plays the ad or offers
 * the retry and okay buttons. multiplier links the timer to Update, which turns the spinner. The
 * widgets belong to UIManager and are looked up at each use.
 */
#include "services/RewardedVideoLoader.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "screens/UIManager.h"
#include "services/AdsRespnseHandle.h"
#include "services/BrenlaxAdManage.h"

namespace sup {

// Null while there is no UIManager, so callers check the result as well as the single widget they
// need.
Ads* RewardedVideoLoader::Widgets() const {
    UIManager* ui = UIManager::instance.get();
    return ui ? &ui->ads : nullptr;
}

void RewardedVideoLoader::ShowSpinner(bool shown) const {
    if (Ads* ads = Widgets(); ads && ads->adLaodingImage) ads->adLaodingImage->SetActive(shown);
}

void RewardedVideoLoader::SetText(const char* text) const {
    if (Ads* ads = Widgets(); ads && ads->adLoadingText) ads->adLoadingText->text = text;
}

void RewardedVideoLoader::ActiveDeactiveAdButtons(bool status) {
    Ads* ads = Widgets();
    if (!ads) return;
    if (ads->adRetryBtn) ads->adRetryBtn->gameObject().SetActive(status);
    if (ads->adOkayBtn) ads->adOkayBtn->gameObject().SetActive(status);
}

void RewardedVideoLoader::OnEnable() {
    // Other panel types get no load request and no timer; for them Update just turns the spinner.
    if (panelType != PanelType::RVPanel && panelType != PanelType::InventoryRVPanel) return;
    multiplier = 1;
    AdsRespnseHandle* handle = AdsRespnseHandle::Instance.get();
    BrenlaxAdManage* manager = BrenlaxAdManage::Instance.get();
    if (handle && manager && !manager->RewardAdsLoadedStatus()) handle->LoadReward();
    SetText(kLoadingText);
    ActiveDeactiveAdButtons(false);
    // Enabling again restarts the wait; an older timer left running would end the new wait early.
    StopRoutine(timer_);
    timer_ = StartRoutine(StartAdTimer(kAdLoadSeconds));
}

Routine RewardedVideoLoader::StartAdTimer(float adloadTime) {
    co_await WaitSeconds(adloadTime);
    // Stops the RVPanel spinner; Update ignores multiplier for other panel types.
    multiplier = 0;
    BrenlaxAdManage* manager = BrenlaxAdManage::Instance.get();
    // Checked only once the full wait is over, so an ad that is ready sooner still waits for the
    // timer.
    if (manager && manager->RewardAdsLoadedStatus()) {
        CloseAdLoadingPanel();
        manager->ShowRewardedAd();
        co_return;
    }
    ShowSpinner(false);
    SetText(kNotAvailableText);
    ActiveDeactiveAdButtons(true);
}

// Puts the widgets back to their loading state before hiding the panel. OnEnable doesn't switch
// the spinner on, so it has to be left on here for the next opening.
void RewardedVideoLoader::CloseAdLoadingPanel() {
    ShowSpinner(true);
    SetText(kLoadingText);
    ActiveDeactiveAdButtons(false);
    if (Ads* ads = Widgets(); ads && ads->adLoadingPanel) ads->adLoadingPanel->SetActive(false);
}

// Hiding and showing the panel again starts a new 5-s wait.
void RewardedVideoLoader::RetryToLoadAd() {
    AdsRespnseHandle* handle = AdsRespnseHandle::Instance.get();
    BrenlaxAdManage* manager = BrenlaxAdManage::Instance.get();
    if (handle && manager && !manager->RewardAdsLoadedStatus()) handle->LoadReward();
    ShowSpinner(true);
    Ads* ads = Widgets();
    // The load request above is made even when there is no panel to restart.
    if (!ads || !ads->adLoadingPanel) return;
    ads->adLoadingPanel->SetActive(false);
    ads->adLoadingPanel->SetActive(true);
}

void RewardedVideoLoader::Update() {
    RectTransform* spinner = rectTransform.get();
    if (!spinner) return;
    // With rotateVector.z at -90 and a frame of 0.02 s the spinner turns by -1.8; on the RVPanel a
    // multiplier of 0 makes that 0.
    const float scale = panelType == PanelType::RVPanel ? multiplier : 1.0f;
    // A UI spinner turns in the screen's plane: only the z turn shows, the same about its own
    // axes as about the world's while the canvas is not turned.
    spinner->SetZRotation(spinner->zRotation() + rotateVector.z * time().deltaTime * scale);
}

}  // namespace sup
