/*
 * Builds readable text from recorded problems, leaving out the field part when the whole file is
 * at fault.
 */
#include "content/ContentError.h"

namespace sup {

std::string ContentError::Message() const {
    std::string text = file + ": ";
    if (!field.empty()) text += field + ": ";
    return text + reason;
}

std::string JoinMessages(const ContentErrors& errors) {
    std::string text;
    for (const ContentError& error : errors) {
        // Separates messages without a leading or trailing newline.
        if (!text.empty()) text += '\n';
        text += error.Message();
    }
    return text;
}

}  // namespace sup
