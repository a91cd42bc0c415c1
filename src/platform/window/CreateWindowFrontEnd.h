#pragma once
// Creates the front ends: a window on the screen, or an offscreen image that needs no display.
// Both return nullptr, with the reason logged as an error, when no GLES 3 context can be made.

#include <memory>

#include "platform/window/Window.h"
#include "platform/window/WindowOptions.h"

namespace sup {

std::unique_ptr<Window> CreateWindowFrontEnd(const WindowOptions& options = {});
std::unique_ptr<Window> CreateOffscreenFrontEnd(int width = 1280, int height = 720);

}  // namespace sup
