#pragma once
// Texts the screens show from data/texts.json: counter instructions, alert titles and bodies,
// the tutorial bubble's sizes and the colour of unselected product names.

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace sup {

struct AlertData {
    std::string AlertTitleText;
    std::string AlertBodyText;  // alerts 2 and 3 append a level number to it
};

// Size of the tutorial bubble for one `InstructionSize` (ultraSmall, small, medium, large).
struct InstructionPanel {
    int width = 0;
    int height = 0;
};

struct UiTexts {
    std::vector<std::string> instructionsText;  // counter bubble; ids 0, 2 and 5 are shown
    std::vector<AlertData> alertData;           // indexed by alert id 0 to 8
    std::vector<InstructionPanel> instructionPanel;
    Color itemNameColor;

    static constexpr int kAlertCount = 9;
    static constexpr int kInstructionSizes = 4;
};

}  // namespace sup
