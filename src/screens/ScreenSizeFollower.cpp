/*
 * Compares the device's screen size with the last one seen and asks UIManager for a new layout
 * when either side differs.
 */
#include "screens/ScreenSizeFollower.h"

#include "platform/core/DeviceInfo.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "screens/UIManager.h"

namespace sup {

// Takes the starting size as known, so the first LateUpdate does not count it as a change.
void ScreenSizeFollower::Start() {
    if (const DeviceInfo* device = world().services().device) {
        width_ = device->screenWidth;
        height_ = device->screenHeight;
    }
}

void ScreenSizeFollower::LateUpdate() {
    const DeviceInfo* device = world().services().device;
    if (!device || (device->screenWidth == width_ && device->screenHeight == height_)) return;
    // Stored before the call so one resize causes one layout, not one per frame.
    width_ = device->screenWidth;
    height_ = device->screenHeight;
    if (UIManager* ui = UIManager::instance.get()) ui->AdjustScreenResolution();
}

}  // namespace sup
