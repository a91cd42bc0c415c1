#include "platform/ui/Text.h"

namespace sup {

std::vector<TextRun> Text::Runs() const {
    const TextStyle base{color, fontSize, bold};
    if (richText) return ParseRichText(text, base);
    if (text.empty()) return {};
    return {TextRun{text, -1, color, fontSize, bold}};
}

}  // namespace sup
