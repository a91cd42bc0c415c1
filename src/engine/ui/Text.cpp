/*
 * Turns a text and its style into runs and keeps the last result until the text, the style or the
 * rich text switch changes.
 */
#include "platform/ui/Text.h"

#include <bit>
#include <cstdint>

namespace sup {

namespace {

// Bit for bit, so even -0 against 0 parses afresh and the runs always carry the current values.
bool Same(float a, float b) {
    // Comparing bits also lets a NaN match itself; with == it would force a new parse on every
    // call.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return Same(a.color.r, b.color.r) && Same(a.color.g, b.color.g) && Same(a.color.b, b.color.b) &&
           Same(a.color.a, b.color.a) && Same(a.size, b.size) && a.bold == b.bold;
}

}  // namespace

std::vector<TextRun> Text::Runs() const {
    const TextStyle base{color, fontSize, bold};
    // The text is compared last, so a cheaper difference settles the matter first. Callers get a
    // copy and may alter it without touching the cache.
    if (parsed_ && parsedRich_ == richText && SameStyle(parsedStyle_, base) && parsedText_ == text)
        return runs_;
    if (richText)
        runs_ = ParseRichText(text, base);
    else if (text.empty())
        runs_.clear();
    else
        runs_ = {TextRun{text, -1, color, fontSize, bold}};
    parsedText_ = text;
    parsedStyle_ = base;
    parsedRich_ = richText;
    parsed_ = true;
    return runs_;
}

}  // namespace sup
