#pragma once
// The widgets of the gameplay scene's UI canvas that the screen controller is given, as a scene
// file would hold its references.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/LoadingView.h"

namespace sup {

struct GameplayUi {
    Ref<GameObject> canvas;

    // HUD.
    std::vector<Ref<Text>> text;       // by UIManager::TextEnum
    std::vector<Ref<Text>> richTexts;  // by UIManager::RichTextSlot
    Ref<Image> rpFillerImage;
    Ref<Image> levelUpFiller;
    Ref<Text> numberOfItemsScannedText;
    std::vector<Ref<GameObject>> moveAbleCashForAnimation;
    std::vector<Ref<Text>> moveAbleCashTextForAnimation;
    Ref<GameObject> moveAbleRPForAnimation;

    // Panels.
    std::vector<Ref<GameObject>> UIPanels;  // by UIManager::Panels; JoyStick is the player's
    Ref<Button> playButton;
    LoadingView loadingView;
    Ref<Button> tapToContinueButton;
    std::vector<Ref<GameObject>> levelUpTextIcon;
    Ref<GameObject> UnlockShelfPanel;
    Ref<GameObject> AlertPanel;
    Ref<GameObject> alertGetButton;
    Ref<GameObject> InstructionPanel;
    Ref<GameObject> tutorialInstructionPanel;
    Ref<Text> tutorialInstructionText;

    // Rewarded-video offer labels.
    Ref<Text> storeCashAmount;
    Ref<Text> notEnougghCashPanelCashAmount;
    Ref<Text> cartgetCashButton;
};

}  // namespace sup
