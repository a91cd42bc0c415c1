#pragma once
// How the window front end opens its window.

#include <string>

namespace sup {

struct WindowOptions {
    std::string title = "Superette";
    int width = 1280;  // in screen coordinates; the drawable may be larger on high-DPI screens
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool resizable = true;
};

}  // namespace sup
