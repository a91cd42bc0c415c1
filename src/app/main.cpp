// superette: the game. In a window when there is a display; --headless runs with no window;
// --offscreen draws into images (and is what `./run play` falls back to with no display).
#include <cstdlib>
#include <iostream>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"
#include "app/VisualRunner.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = sup::ParseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    if (options->headless) return sup::RunHeadless(*options);
    if (options->galleryDir) options->offscreen = true;  // pictures only, never a window
    const bool haveDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!options->offscreen && !haveDisplay) {
        std::cout << "No display found: playing a short tour offscreen instead of opening a window.\n";
        options->offscreen = true;
        options->tour = options->tour || (!options->control && options->screenshots.empty());
    }
    return sup::RunVisual(*options);
}
