#include "platform/ui/UiCommands.h"

#include <algorithm>
#include <cmath>

#include "UiTraversal.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sup {

namespace {

struct Placement {
    UiQuad quad;
    Rect bounds;
    float scale;  // pixels per canvas unit of this element
};

Placement Place(const RectTransform& rect, float screenHeight) {
    const auto c = rect.WorldCorners();  // lower-left, upper-left, upper-right, lower-right
    auto flip = [screenHeight](Vec2 w) { return Vec2{w.x, screenHeight - w.y}; };
    Placement p;
    p.quad = {flip(c[1]), flip(c[2]), flip(c[3]), flip(c[0])};
    p.bounds = rect.ScreenRect();
    const Vec3 s = rect.transform().lossyScale();
    p.scale = (std::fabs(s.x) + std::fabs(s.y)) / 2;
    return p;
}

}  // namespace

UiCommands BuildUiCommands(World& world) {
    UiCommands list;
    for (const UiItem& item : TraverseUi(world)) {
        if (item.kind == UiItem::Kind::ClipPush) {
            list.commands.emplace_back(UiClipPush{item.clip});
            continue;
        }
        if (item.kind == UiItem::Kind::ClipPop) {
            list.commands.emplace_back(UiClipPop{});
            continue;
        }
        if (item.alpha <= 0) continue;
        const float screenHeight = item.canvas->screen().size.y;
        bool placed = false;
        Placement at;
        for (const auto& c : item.object->components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(c.get());
            if (!graphic || !graphic->enabled() || graphic->IsDestroyed()) continue;
            const Color color = graphic->DrawnColor(item.alpha);
            if (!placed) {
                at = Place(*item.rect, screenHeight);
                placed = true;
            }
            if (const auto* image = dynamic_cast<const Image*>(graphic)) {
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
            } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
                UiTextCommand cmd;
                cmd.element = item.object->name();
                cmd.quad = at.quad;
                cmd.bounds = at.bounds;
                cmd.alignment = text->alignment;
                cmd.wrap = text->wrap;
                cmd.runs = text->Runs();
                for (TextRun& run : cmd.runs) {
                    run.size *= at.scale;
                    run.color = {run.color.r * graphic->tint.r, run.color.g * graphic->tint.g,
                                 run.color.b * graphic->tint.b,
                                 run.color.a * graphic->tint.a * item.alpha};
                }
                if (!cmd.runs.empty()) list.commands.emplace_back(std::move(cmd));
            }
        }
    }
    return list;
}

}  // namespace sup
