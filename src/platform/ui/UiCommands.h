#pragma once
// What the renderer draws of the UI, as plain commands in drawing order. Everything is in
// screen pixels with the origin at the top-left, y down. Hidden panels give no commands.

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

namespace sup {

class World;

// The four corners of an element, which may be scaled and rotated: top-left, top-right,
// bottom-right, bottom-left as seen on screen when not rotated.
using UiQuad = std::array<Vec2, 4>;

// A picture, or a plain rectangle (empty sprite), possibly rounded, possibly partly filled.
struct UiImageCommand {
    std::string element;  // name of the object, for debugging and screenshots
    UiQuad quad;
    Rect bounds;
    std::string sprite;
    Color color;  // tint and canvas-group alpha applied
    Image::Type type = Image::Type::Simple;
    Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    float cornerRadius = 0;  // pixels
};

struct UiTextCommand {
    std::string element;
    UiQuad quad;
    Rect bounds;
    std::vector<TextRun> runs;  // colours with alpha applied; sizes in pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
};

// Everything until the matching pop is clipped to the rectangle (already intersected with the
// clips around it).
struct UiClipPush {
    Rect rect;
};
struct UiClipPop {};

using UiDrawCommand = std::variant<UiImageCommand, UiTextCommand, UiClipPush, UiClipPop>;

struct UiCommands {
    std::vector<UiDrawCommand> commands;
};

// Lays nothing out: call after the frame's LateUpdate (or RebuildLayout) to draw what is current.
UiCommands BuildUiCommands(World& world);

}  // namespace sup
