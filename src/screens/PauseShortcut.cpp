/*
 * Polls the keyboard each frame and passes an Escape press to UIManager; without an input service
 * or a manager it does nothing.
 */
#include "screens/PauseShortcut.h"

#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/window/InputState.h"
#include "screens/UIManager.h"

namespace sup {

void PauseShortcut::Update() {
    const InputState* input = world().services().input;
    if (!input || !input->KeyPressed(Key::Escape)) return;
    if (UIManager* ui = UIManager::instance.get()) ui->TogglePauseFromKeyboard();
}

}  // namespace sup
