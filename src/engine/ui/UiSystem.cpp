/*
 * Answers which screen the UI is laid out for. A size and dpi given by hand win; otherwise the
 * device's are read afresh at each query, and without a usable device the defaults of UiScreen
 * stand in.
 */
#include "platform/ui/UiSystem.h"

#include <cmath>

#include "platform/core/DeviceInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"

namespace sup {

namespace {

UiScreen DeviceOrDefault(const World& world) {
    const DeviceInfo* device = world.services().device;
    if (!device || device->screenWidth < 1 || device->screenHeight < 1) return {};
    return {{float(device->screenWidth), float(device->screenHeight)},
            device->dpi > 0 ? device->dpi : 160.0f};
}

}  // namespace

bool UiSystem::SetScreen(Vec2 sizePixels, float dpi) {
    // Asking for the negation of >= also turns NaN away, since it compares false; a refused size
    // leaves the screen set before in force.
    if (!(sizePixels.x >= 1) || !(sizePixels.y >= 1) || !std::isfinite(sizePixels.x) ||
        !std::isfinite(sizePixels.y)) {
        log::Error("UiSystem: screen size must be at least 1 x 1 pixels");
        return false;
    }
    screen_ = UiScreen{sizePixels, dpi > 0 && std::isfinite(dpi) ? dpi : 160.0f};
    return true;
}

UiScreen UiSystem::screen() const {
    return screen_ ? *screen_ : DeviceOrDefault(world());
}

UiSystem* UiSystem::Find(const World& world) {
    return world.FindComponent<UiSystem>(true);
}

UiScreen UiSystem::ScreenOf(const World& world, const UiSystem* system) {
    return system ? system->screen() : DeviceOrDefault(world);
}

}  // namespace sup
