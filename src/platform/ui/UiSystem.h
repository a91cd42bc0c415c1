#pragma once
// The UI's view of the screen of one world: size in pixels and dpi. Put one on a root object
// (usually beside the EventSystem). Without an explicit size it follows the device the app
// filled in (World::services().device), and without that a 1920 x 1080 screen at 160 dpi.

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace sup {

class World;

struct UiScreen {
    Vec2 size{1920, 1080};
    float dpi = 160;
};

class UiSystem : public Component {
  public:
    // Fixes the screen (tests, headless runs with --screen). Sizes below 1 pixel are refused.
    bool SetScreen(Vec2 sizePixels, float dpi = 160);
    // Back to following the device.
    void FollowDevice() { screen_.reset(); }
    UiScreen screen() const;

    // The first UiSystem of the world, active or not; null when there is none.
    static UiSystem* Find(const World& world);
    // The screen a world's UI uses: its UiSystem's, else the device's, else the default.
    static UiScreen ScreenOf(const World& world, const UiSystem* system);

  private:
    std::optional<UiScreen> screen_;
};

}  // namespace sup
