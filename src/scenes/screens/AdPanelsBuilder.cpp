#include "scenes/screens/AdPanelsBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/screens/UiKit.h"
#include "screens/UIManager.h"
#include "services/RewardedVideoLoader.h"

namespace sup {

namespace {
using namespace uikit;

constexpr float kSpinnerDegreesPerSecond = -240;
// Above the tutorial's overlay, bubble and lifted buttons and the settings panels: an ad's
// panel answers the player's own tap and must not sit under a hand pointing elsewhere.
constexpr int kAdPanelsSortingOrder = 7;

void DrawAboveTheScreens(GameObject& panel) {
    Canvas& layer = panel.AddComponent<Canvas>();
    layer.overrideSorting = true;
    layer.sortingOrder = kAdPanelsSortingOrder;
}

void BuildLoadingPanel(World& world, GameObject& canvas, UIManager& ui) {
    GameObject& panel = Stretch(world, "adLoadingPanel", canvas);
    Paint(panel, kBackdrop, 0);
    DrawAboveTheScreens(panel);
    GameObject& card = Place(world, "adLoadingCard", panel, kCentre, {0, 0}, {1000, 560});
    Paint(card, kCard, 40);
    Text& text = Label(world, "adLoadingText", card, kTop, {0, -110}, {900, 140},
                       RewardedVideoLoader::kLoadingText, 48);

    GameObject& spinner = Place(world, "adLaodingImage", card, kCentre, {0, -20}, {120, 120});
    Paint(spinner, kAccent, 18);
    GameObject& notch = Place(world, "adLaodingImageNotch", spinner, kTop, {0, -22}, {28, 44});
    Paint(notch, kInk, 8);

    Button& okay = RoundButton(world, "adOkayBtn", card, {0.5f, 0}, {-210, 100}, {360, 110}, kGreen, "Okay", 46);
    Button& retry = RoundButton(world, "adRetryBtn", card, {0.5f, 0}, {210, 100}, {360, 110}, kAccent, "Retry", 46);
    okay.gameObject().SetActive(false);
    retry.gameObject().SetActive(false);

    RewardedVideoLoader& loader = panel.AddComponent<RewardedVideoLoader>();
    loader.panelType = PanelType::RVPanel;
    loader.rotateVector = {0, 0, kSpinnerDegreesPerSecond};
    loader.rectTransform = RectOf(spinner);
    const Ref<RewardedVideoLoader> self(loader);
    okay.onClick.AddListener([self] {
        if (self) self->CloseAdLoadingPanel();
    });
    retry.onClick.AddListener([self] {
        if (self) self->RetryToLoadAd();
    });

    ui.ads.adLoadingPanel = panel;
    ui.ads.adLoadingText = text;
    ui.ads.adLaodingImage = spinner;
    ui.ads.adOkayBtn = okay;
    ui.ads.adRetryBtn = retry;
    panel.SetActive(false);
}

// A strip between the HUD's top bar with its two bars and the row the tutorial's bubbles hang
// from, so the warning covers neither while it counts down.
void BuildInterruptiveAlert(World& world, GameObject& canvas, UIManager& ui) {
    GameObject& alert = Place(world, "interuptiveAdAlert", canvas, kTop, {0, -184}, {900, 56});
    Paint(alert, kCard, 28);
    DrawAboveTheScreens(alert);
    Text& text = Label(world, "interuptiveAdAlertText", alert, kCentre, {0, 0}, {860, 54}, "", 40);
    ui.ads.interuptiveAdAlert = alert;
    ui.ads.interuptiveAdAlertText = text;
    alert.SetActive(false);
}

}  // namespace

void BuildAdPanels(World& world, GameObject& canvas, UIManager& ui) {
    BuildInterruptiveAlert(world, canvas, ui);
    BuildLoadingPanel(world, canvas, ui);
}

}  // namespace sup
