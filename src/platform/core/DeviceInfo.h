#pragma once
// What the game knows about the device it runs on. The front end fills it (the real window,
// or --screen in headless runs) and keeps it current.

#include <string>

namespace sup {

struct DeviceInfo {
    int screenWidth = 1920;
    int screenHeight = 1080;
    float dpi = 160;
    std::string productName = "Superette";
    bool networkReachable = true;
    float aspect() const { return screenHeight > 0 ? float(screenWidth) / float(screenHeight) : 1.0f; }
};

}  // namespace sup
