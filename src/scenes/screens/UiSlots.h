#pragma once
// Puts a built widget into the screen controller's indexed tables: its panels, labels and
// rich-text labels.

#include <cstddef>

#include "platform/core/GameObject.h"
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

}  // namespace sup::uikit
