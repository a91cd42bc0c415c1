#pragma once
// The screen-space part of a frame: commands drawn in order, later ones on top.
//
// Coordinates are pixels of the drawable, origin at the top-left corner, y down. Every command
// carries a global alpha that multiplies its colour's alpha (a canvas group's fade).
//
//   UiRect   a filled rectangle with rounded corners, optionally partly filled;
//   UiImage  a texture stretched over a rectangle, tinted, with the same fill options;
//   UiText   a run of UTF-8 text laid out in a rectangle with alignment and word wrap. A run
//            may hold inline icons written "<sprite=N>", N indexing `icons`: each draws its
//            texture, or a coin with a cash sign in its colour, one text line high;
//   PushClip / PopClip  restrict drawing to a rectangle (intersected with the enclosing one)
//            until the matching pop, as a scroll view needs.

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderHandles.h"

namespace sup {

enum class FillMethod {
    None,
    Horizontal,  // shows the left `amount` of the rectangle
    Radial360,   // shows a sector starting at 12 o'clock and sweeping clockwise
};

struct UiFill {
    FillMethod method = FillMethod::None;
    float amount = 1;  // 0..1
};

struct UiRect {
    Rect rect;
    Color color = Color::White();
    float cornerRadius = 0;
    UiFill fill;
    float alpha = 1;
};

struct UiImage {
    Rect rect;
    TextureId texture;  // none draws the tint as a plain rectangle
    Color tint = Color::White();
    Rect uv{0, 0, 1, 1};  // part of the texture shown, in 0..1 with v down
    UiFill fill;
    float alpha = 1;
};

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

struct TextIcon {
    TextureId texture;  // none draws a cash coin in `color`
    Color color = Color::White();
};

struct UiText {
    std::string text;
    FontId font;
    float size = 24;  // pixel height of the em square
    Color color = Color::Black();
    Rect rect;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool wrap = true;  // break lines at spaces to fit rect.width
    std::vector<TextIcon> icons;
    float alpha = 1;
};

struct UiPushClip {
    Rect rect;
};

struct UiPopClip {};

using UiCommand = std::variant<UiRect, UiImage, UiText, UiPushClip, UiPopClip>;

class UiDrawList {
  public:
    UiDrawList& Add(UiCommand command) {
        commands_.push_back(std::move(command));
        return *this;
    }
    UiDrawList& PushClip(Rect rect) { return Add(UiPushClip{rect}); }
    UiDrawList& PopClip() { return Add(UiPopClip{}); }

    const std::vector<UiCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }
    bool empty() const { return commands_.empty(); }
    void Clear() { commands_.clear(); }

  private:
    std::vector<UiCommand> commands_;
};

}  // namespace sup
