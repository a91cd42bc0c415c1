/*
 * Assembles the gameplay canvas by passing it and the UI manager through a series of part
 * builders, then copies the content's texts and amounts into the manager and connects two buttons.
 * The order matters at both ends: the manager's widget lists are sized before the first builder
 * runs, and the screen motion is added after the last.
 */
#include "scenes/screens/BuildGameplayUi.h"

#include <cstddef>
#include <vector>

#include "content/GameContent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiElements.h"
#include "scenes/screens/AdPanelsBuilder.h"
#include "scenes/screens/GameplayUiParts.h"
#include "scenes/screens/HouseAdBuilder.h"
#include "scenes/screens/ScreenMotion.h"
#include "scenes/screens/SettingsBuilder.h"
#include "scenes/screens/TutorialBuilder.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// An enumerator is an index, so one more than the highest to be stored is the length needed.
constexpr std::size_t kPanelCount =
    static_cast<std::size_t>(UIManager::Panels::tutorialCompletePanel) + 1;

GameObject& BuildCanvas(World& world, const GameContent& content) {
    GameObject& canvas = CreateElement(world, "GameplayCanvas");
    canvas.AddComponent<Canvas>();
    CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
    const PixelSize reference = content.devices.referenceResolution;
    // Content without a usable resolution leaves the scaler at its default; a zero width or height
    // is never passed on.
    if (reference.width > 0 && reference.height > 0)
        scaler.referenceResolution = {static_cast<float>(reference.width),
                                      static_cast<float>(reference.height)};
    scaler.matchWidthOrHeight = 0.5f;
    return canvas;
}

// Never shrinks: slots the canvas does not build keep what the controller has.
template <class T>
void AtLeast(std::vector<Ref<T>>& slots, std::size_t count) {
    // Resizing only upward protects entries already present, such as a joystick panel wired in
    // before this runs.
    if (slots.size() < count) slots.resize(count);
}
}  // namespace

GameplayCanvas BuildGameplayUi(World& world, const GameContent& content, UIManager& ui) {
    // From here on, indexes below these counts are valid in all three lists, whichever builder
    // uses them.
    AtLeast(ui.text, UIManager::kTextCount);
    AtLeast(ui.richTexts, UIManager::kRichTextCount);
    AtLeast(ui.UIPanels, kPanelCount);
    GameplayCanvas built;
    GameObject& canvas = BuildCanvas(world, content);
    built.canvas = canvas;
    BuildHud(world, canvas, ui);
    BuildScanningView(world, canvas, ui);
    BuildGamePlayButtons(world, canvas, ui);
    BuildMarketPlace(world, canvas, content, ui);
    BuildMissingItemsPanel(world, canvas, ui);
    // The only builder that receives the result record, so the two buttons tested below come from
    // here.
    BuildPanels(world, canvas, ui, built);
    BuildShop(world, canvas, content, ui);
    BuildSettingsAndSmallPanels(world, canvas, ui);
    BuildTutorialParts(world, canvas, ui);
    BuildAdPanels(world, canvas, ui);
    BuildHouseAd(world, content, ui);
    // Gets no canvas, only the manager, so it has to follow the builders that fill the manager's
    // references.
    AddScreenMotion(world, ui);

    ui.ads.rewardedVideoCashAmount.rewardedVideoAmount = content.levels.RewardedVideoAmounts();
    ui.alertData = content.texts.alertData;
    ui.instructionsText = content.texts.instructionsText;
    ui.tutorial.instructionPanel = content.texts.instructionPanel;
    ui.screenResolutions = content.devices.screenResolutions;

    // The click handlers outlive this call, so they hold a reference they can test rather than the
    // bare manager.
    const Ref<UIManager> self(ui);
    if (built.playButton)
        built.playButton->onClick.AddListener([self] {
            // Checked at the moment of the click, when the manager may already be gone.
            if (self) self->LoadGamePlay();
        });
    if (built.tapToContinueButton)
        built.tapToContinueButton->onClick.AddListener([self] {
            if (self) self->TapToContinueAtLevelUp();
        });
    return built;
}

}  // namespace sup
