// The screens' frames on a canvas smaller than the reference size they are laid out for: a
// tablet's canvas is narrower, a very wide phone's shorter (the canvas follows width and height
// halfway). Each frame is shrunk whole, keeping its proportions, until it fits.

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "screens/UIManager.h"

namespace sup {

namespace {

const Canvas* RootCanvasOf(const GameObject& element) {
    for (const GameObject* o = &element; o; o = o->parent())
        if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
            return canvas;
    return nullptr;
}

}  // namespace

void UIManager::FitScreenFrames() {
    for (const Ref<RectTransform>& frame : layoutTargets.screenFrames) {
        RectTransform* rect = frame.get();
        const Canvas* canvas = rect ? RootCanvasOf(rect->gameObject()) : nullptr;
        if (!canvas) continue;
        const Vec2 room = canvas->sizeInCanvasUnits();
        const Vec2 size = rect->sizeDelta();
        if (size.x <= 0 || size.y <= 0) continue;
        const float scale = std::min({1.0f, room.x / size.x, room.y / size.y});
        if (scale < 1) layoutEdits_.Scale(rect, {scale, scale, 1});
    }
}

}  // namespace sup
