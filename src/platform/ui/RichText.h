#pragma once
// Splits a label's text into runs of one style each, so the renderer can draw them in turn.
// Understood tags: <b>...</b>, <color=#RRGGBB> / <color=#RRGGBBAA> / <color=name>...</color>,
// <size=N> / <size=N%>...</size>, and <sprite=N> (an inline picture, also <sprite index=N>).
// Anything else that looks like a tag, an unmatched closing tag, or a tag with a bad value is
// kept as literal text, so nothing the label was given is lost.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace sup {

struct TextStyle {
    Color color = Color::White();
    float size = 36;
    bool bold = false;
};

struct TextRun {
    std::string text;  // empty for a sprite
    int sprite = -1;   // index of the inline sprite, or -1 for text
    Color color = Color::White();
    float size = 36;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// Neighbouring runs of the same style are merged; an empty text gives no runs.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);

// The text without its tags (sprites dropped), as a reader would see the words.
std::string PlainText(std::string_view text);

}  // namespace sup
