#include "scenes/screens/BuildGameplayUi.h"

#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiElements.h"
#include "content/GameContent.h"
#include "scenes/screens/GameplayUiParts.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
constexpr std::size_t kPanelCount =
    static_cast<std::size_t>(UIManager::Panels::tutorialCompletePanel) + 1;

GameObject& BuildCanvas(World& world, const GameContent& content) {
    GameObject& canvas = CreateElement(world, "GameplayCanvas");
    canvas.AddComponent<Canvas>();
    CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
    const PixelSize reference = content.devices.referenceResolution;
    if (reference.width > 0 && reference.height > 0)
        scaler.referenceResolution = {static_cast<float>(reference.width),
                                      static_cast<float>(reference.height)};
    scaler.matchWidthOrHeight = 0.5f;
    return canvas;
}

template <class T>
void KeepAssigned(std::vector<Ref<T>>& into, const std::vector<Ref<T>>& from) {
    if (into.size() < from.size()) into.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i]) into[i] = from[i];
}
}  // namespace

GameplayUi BuildGameplayUi(World& world, const GameContent& content) {
    GameplayUi ui;
    ui.text.resize(UIManager::kTextCount);
    ui.richTexts.resize(UIManager::kRichTextCount);
    ui.UIPanels.resize(kPanelCount);
    GameObject& canvas = BuildCanvas(world, content);
    ui.canvas = canvas;
    BuildHud(world, canvas, ui);
    BuildPanels(world, canvas, ui);
    return ui;
}

void WireGameplayUi(UIManager& manager, const GameplayUi& ui, const GameContent& content) {
    KeepAssigned(manager.UIPanels, ui.UIPanels);
    KeepAssigned(manager.text, ui.text);
    KeepAssigned(manager.richTexts, ui.richTexts);
    manager.rpFillerImage = ui.rpFillerImage;
    manager.levelUpFiller = ui.levelUpFiller;
    manager.numberOfItemsScannedText = ui.numberOfItemsScannedText;
    manager.moveAbleCashForAnimation = ui.moveAbleCashForAnimation;
    manager.moveAbleCashTextForAnimation = ui.moveAbleCashTextForAnimation;
    manager.moveAbleRPForAnimation = ui.moveAbleRPForAnimation;
    manager.levelUpTextIcon = ui.levelUpTextIcon;
    manager.loadingView = ui.loadingView;
    manager.UnlockShelfPanel = ui.UnlockShelfPanel;
    manager.AlertPanel = ui.AlertPanel;
    manager.alertGetButton = ui.alertGetButton;
    manager.InstructionPanel = ui.InstructionPanel;
    manager.tutorial.tutorialInstructionPanel = ui.tutorialInstructionPanel;
    manager.tutorial.tutorialInstructionText = ui.tutorialInstructionText;
    manager.ads.storeCashAmount = ui.storeCashAmount;
    manager.ads.notEnougghCashPanelCashAmount = ui.notEnougghCashPanelCashAmount;
    manager.ads.cartgetCashButton = ui.cartgetCashButton;

    manager.ads.rewardedVideoCashAmount.rewardedVideoAmount = content.levels.RewardedVideoAmounts();
    manager.alertData = content.texts.alertData;
    manager.instructionsText = content.texts.instructionsText;
    manager.tutorial.instructionPanel = content.texts.instructionPanel;
    manager.screenResolutions = content.devices.screenResolutions;

    const Ref<UIManager> self(manager);
    if (ui.playButton)
        ui.playButton->onClick.AddListener([self] {
            if (self) self->LoadGamePlay();
        });
    if (ui.tapToContinueButton)
        ui.tapToContinueButton->onClick.AddListener([self] {
            if (self) self->TapToContinueAtLevelUp();
        });
}

}  // namespace sup
