/*
 * Opens and closes the house-ad panel. Opening activates the object before its show clip plays;
 * closing plays the hide clip and leaves the object active until a delayed routine deactivates it
 * together with its parent, moves the server data on to the next ad and has it loaded.
 */
#include "services/ShowHouseAdAnimation.h"

#include "platform/anim/PanelAnimator.h"
#include "platform/core/GameObject.h"
#include "services/HouseAdServerData.h"

namespace sup {

namespace {
void Play(GameObject* panel, std::string_view clip) {
    if (!panel) return;
    if (PanelAnimator* animator = panel->GetComponent<PanelAnimator>()) animator->Play(clip);
}
}  // namespace

void ShowHouseAdAnimation::OnOpenBtnClick() {
    if (!adPanel) return;
    adPanel->SetActive(true);
    Play(adPanel.get(), PanelAnimator::kShowPanel);
}

void ShowHouseAdAnimation::OnCloseBtnClick() {
    Play(adPanel.get(), PanelAnimator::kHidePanel);
    // A second close within the wait starts it over, so currentAd moves on by one, not two.
    StopRoutine(loadNext_);
    loadNext_ = StartRoutine(LoadNextLater());
}

Routine ShowHouseAdAnimation::LoadNextLater() {
    co_await WaitRealSeconds(kLoadNextSeconds);
    LoadNext();
}

void ShowHouseAdAnimation::LoadNext() {
    HouseAdServerData::adLoadStatus = HouseAdServerData::kLoadingNextAd;
    DisableAd();
    if (HouseAdServerData* server = GetComponent<HouseAdServerData>()) {
        ++server->currentAd;
        server->LoadHouseAd();
    }
}

void ShowHouseAdAnimation::DisableAd() {
    if (!adPanel) return;
    adPanel->SetActive(false);
    if (GameObject* parent = adPanel->parent()) parent->SetActive(false);
}

}  // namespace sup
