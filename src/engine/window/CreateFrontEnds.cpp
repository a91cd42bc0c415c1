/*
 * Opens a windowed or an offscreen front end and hands it back as a plain Window; on failure the
 * reason is logged and the caller gets nullptr, so the result must be checked.
 */
#include "engine/window/OffscreenFrontEnd.h"
#include "engine/window/SdlWindowFrontEnd.h"
#include "platform/core/Log.h"
#include "platform/window/CreateWindowFrontEnd.h"

namespace sup {

std::unique_ptr<Window> CreateWindowFrontEnd(const WindowOptions& options) {
    std::string error;
    auto window = SdlWindowFrontEnd::Create(options, error);
    if (!window) log::Error("cannot open the game window: " + error);
    return window;
}

std::unique_ptr<Window> CreateOffscreenFrontEnd(int width, int height) {
    std::string error;
    auto offscreen = OffscreenFrontEnd::Create(width, height, error);
    if (!offscreen) log::Error("cannot render offscreen: " + error);
    return offscreen;
}

}  // namespace sup
