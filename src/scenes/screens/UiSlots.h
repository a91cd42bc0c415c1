#pragma once
// Puts a built widget into the screen controller's indexed tables (its panels, labels and
// rich-text labels), and makes a button call the controller.

#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/UIManager.h"

namespace sup::uikit {

inline void Keep(UIManager& ui, UIManager::Panels panel, GameObject& object) {
    ui.UIPanels[static_cast<std::size_t>(panel)] = object;
}
inline void Keep(UIManager& ui, UIManager::TextEnum slot, Text& label) {
    ui.text[static_cast<std::size_t>(slot)] = label;
}
inline void Keep(UIManager& ui, UIManager::RichTextSlot slot, Text& label) {
    ui.richTexts[static_cast<std::size_t>(slot)] = label;
}

// The button calls `call(ui)` while the controller lives.
template <class Call>
Button& OnClick(Button& button, UIManager& ui, Call call) {
    const Ref<UIManager> self(ui);
    button.onClick.AddListener([self, call] {
        if (self) call(*self);
    });
    return button;
}

}  // namespace sup::uikit
