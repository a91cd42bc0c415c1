/*
 * Flattens the UI into a list of draw commands in the order ForEachUiItem reports the items. Clip
 * pushes and pops pass straight through, and each element that is not fully transparent adds a
 * command for each enabled image or text that has something to draw. Positions are turned from
 * y-up world space into y-down screen pixels, and sizes given in canvas units are scaled to match.
 */
#include "platform/ui/UiCommands.h"

#include <algorithm>
#include <cmath>

#include "UiComponentKinds.h"
#include "UiTraversal.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace sup {

namespace {

struct Placement {
    UiQuad quad;
    Rect bounds;
    float scale;  // pixels per canvas unit of this element
};

Placement Place(const UiItem& item, float screenHeight) {
    const auto& c = item.corners;  // lower-left, upper-left, upper-right, lower-right
    auto flip = [screenHeight](Vec2 w) { return Vec2{w.x, screenHeight - w.y}; };
    Placement p;
    // The quad starts at the upper-left corner and goes on to upper-right, lower-right and
    // lower-left. On a screen 1080 high, a world y of 1000 becomes 80.
    p.quad = {flip(c[1]), flip(c[2]), flip(c[3]), flip(c[0])};
    p.bounds = ScreenRectOf(item);
    const Vec2 s = item.worldScale;
    // Font sizes and corner radii take a single factor, so an uneven scale is averaged: (2, 1)
    // gives 1.5. The absolute values keep a mirrored element from getting negative sizes.
    p.scale = (std::fabs(s.x) + std::fabs(s.y)) / 2;
    return p;
}

}  // namespace

UiCommands BuildUiCommands(World& world) {
    UiCommands list;
    UiComponentKinds kinds;
    // Asked once per canvas: nothing changes the screen while the list is built.
    const Canvas* heightOf = nullptr;
    float screenHeight = 0;
    ForEachUiItem(world, [&](const UiItem& item) {
        // Clip items are handled before the alpha test, so transparency can never drop a push and
        // leave its pop behind.
        if (item.kind == UiItem::Kind::ClipPush) {
            list.commands.emplace_back(UiClipPush{item.clip});
            return;
        }
        if (item.kind == UiItem::Kind::ClipPop) {
            list.commands.emplace_back(UiClipPop{});
            return;
        }
        if (item.alpha <= 0) return;
        // The placement is worked out at the first enabled graphic and shared by the rest, so
        // elements that draw nothing skip the cost.
        bool placed = false;
        Placement at;
        for (const auto& c : item.object->components()) {
            const unsigned kind = kinds.Of(*c);
            // The static_cast below is valid only because this bit has been tested.
            if (!(kind & UiComponentKinds::kGraphic)) continue;
            const auto* graphic = static_cast<const Graphic*>(c.get());
            if (!graphic->enabled() || graphic->IsDestroyed()) continue;
            const Color color = graphic->DrawnColor(item.alpha);
            if (!placed) {
                if (item.canvas != heightOf) {
                    heightOf = item.canvas;
                    screenHeight = heightOf->screen().size.y;
                }
                at = Place(item, screenHeight);
                placed = true;
            }
            if (kind & UiComponentKinds::kImage) {
                const auto* image = static_cast<const Image*>(graphic);
                if (color.a <= 0) continue;
                UiImageCommand cmd;
                cmd.element = item.object->name();
                cmd.quad = at.quad;
                cmd.bounds = at.bounds;
                cmd.sprite = image->sprite;
                cmd.color = color;
                cmd.type = image->type;
                cmd.fillMethod = image->fillMethod;
                cmd.fillOrigin = image->fillOrigin;
                cmd.fillClockwise = image->fillClockwise;
                cmd.fillAmount = image->fillAmount();
                cmd.preserveAspect = image->preserveAspect;
                cmd.cornerRadius = std::max(0.0f, image->cornerRadius) * at.scale;
                list.commands.emplace_back(std::move(cmd));
            } else if (kind & UiComponentKinds::kText) {
                const auto* text = static_cast<const Text*>(graphic);
                UiTextCommand cmd;
                cmd.element = item.object->name();
                cmd.quad = at.quad;
                cmd.bounds = at.bounds;
                cmd.alignment = text->alignment;
                cmd.wrap = text->wrap;
                cmd.runs = text->Runs();
                // These runs are the command's own copy, so scaling them leaves the runs cached in
                // Text alone. A run alpha of 0.8 with a tint alpha of 0.5 and an element alpha of
                // 0.5 comes out as 0.2.
                for (TextRun& run : cmd.runs) {
                    run.size *= at.scale;
                    run.color = {run.color.r * graphic->tint.r, run.color.g * graphic->tint.g,
                                 run.color.b * graphic->tint.b,
                                 run.color.a * graphic->tint.a * item.alpha};
                }
                if (!cmd.runs.empty()) list.commands.emplace_back(std::move(cmd));
            }
        }
    });
    return list;
}

}  // namespace sup
