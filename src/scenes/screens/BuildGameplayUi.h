#pragma once
// Builds the gameplay scene's UI canvas (HUD, start panel, loading bar, level-complete panel
// and the other screens' panels) straight into the screen controller's widget references, with
// the screen texts and amounts of the content and the buttons' calls. Panels the controller
// already has (the player's joystick) are kept.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace sup {

class World;
class UIManager;
struct GameContent;

// What the canvas holds beyond the controller's references.
struct GameplayCanvas {
    Ref<GameObject> canvas;
    Ref<Button> playButton;
    Ref<Button> tapToContinueButton;
};

GameplayCanvas BuildGameplayUi(World& world, const GameContent& content, UIManager& ui);

}  // namespace sup
