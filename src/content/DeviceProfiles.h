#pragma once
// Screen layouts of data/devices.json: the device profiles chosen by exact pixel size or by
// aspect ratio, the counter camera's field of view per known screen, and the canvas's
// reference resolution.

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace sup {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Marketplace grids and item cards. A zero value (or zero component) keeps the scene's layout.
struct Padding {
    int top = 0, bottom = 0, left = 0, right = 0;
    int cellSize = 0;
    int spacing = 0;
    Vec2 cellSpacing;
    Vec2 cardPriceWidthHeight;
    Vec2 cardQuantityWidthHeight;
    Vec2 cardPricePosition;
    Vec2 cardQuantityPosition;
};

// The shop's row of cart cards.
struct CartsPadding {
    int top = 0, bottom = 0, left = 0, right = 0;
    int spacing = 0;
};

// The shop's grid of shelf cards.
struct ShelvesPadding {
    int top = 0, bottom = 0, left = 0, right = 0;
    Vec2 cellSize;
    int spacing = 0;
    int moveRequiredTextUpOffset = 0;
    int movePurchaseTextUpOffset = 0;
    int contentYAxisDeltaSize = 0;
    Vec2 shelfScreenBottomBGSize;
};

// One device profile; its index in the list is the device number.
struct ScreenResolution {
    std::string deviceName;
    int width = 0;
    int height = 0;
    float fov = 0;  // counter camera's vertical field of view
    Padding padding;
    CartsPadding cartsPadding;
    ShelvesPadding shelvesPadding;

    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

// An exact screen size and the counter camera's field of view on it.
struct ScreenResolutions {
    PixelSize screenResolution;
    float fov = 0;
};

struct DeviceProfiles {
    PixelSize referenceResolution;
    std::vector<ScreenResolution> screenResolutions;
    std::vector<ScreenResolutions> predefinedScreenResolutions;

    // Device numbers the layout rules pick by aspect ratio when no profile matches exactly.
    static constexpr int kWidePhoneFallback = 11;  // aspect ≥ 2.0
    static constexpr int kPhoneFallback = 2;       // 1.5 ≤ aspect < 2.0
    static constexpr int kTabletFallback = 3;      // 1.33 ≤ aspect < 1.5
};

}  // namespace sup
