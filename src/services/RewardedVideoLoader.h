#pragma once
// The rewarded-video loading panel: when the panel shows it asks for a rewarded ad, waits 5 s
// with a turning spinner, then shows the ad if one is ready or says it is not available and
// offers retry and okay. It sits on the panel itself, so hiding and showing the spinner does
// not start the sequence over.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace sup {

class RectTransform;
struct Ads;

enum class PanelType { None = 0, RVPanel = 1, InventoryRVPanel = 2 };
enum class spaceEnum { Local = 0, World = 1 };

class RewardedVideoLoader : public Component {
  public:
    static constexpr float kAdLoadSeconds = 5;
    static constexpr const char* kLoadingText = "AD is Loading...";
    static constexpr const char* kNotAvailableText = "AD is not avaiable. Please try again after few seconds.";

    PanelType panelType = PanelType::RVPanel;
    Vec3 rotateVector{};  // degrees per second about each axis
    spaceEnum rotateSpace = spaceEnum::Local;
    float multiplier = 1;
    Ref<RectTransform> rectTransform;  // the spinner

    void ActiveDeactiveAdButtons(bool status);
    Routine StartAdTimer(float adloadTime);
    void CloseAdLoadingPanel();
    void RetryToLoadAd();

    void OnEnable() override;
    void Update() override;

  private:
    Ads* Widgets() const;
    void ShowSpinner(bool shown) const;
    void SetText(const char* text) const;

    RoutineHandle timer_;
};

}  // namespace sup
