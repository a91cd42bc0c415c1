/*
 * Starts SDL subsystems and hands back a holder whose destructor quits the same ones; the holder
 * exists only after a successful start, so each quit matches one init.
 */
#include "engine/window/SdlVideo.h"

#include <SDL2/SDL.h>

namespace sup {

std::unique_ptr<SdlVideo> SdlVideo::Start(const std::string& driver, bool controllers,
                                          std::string& error) {
    const Uint32 flags =
        SDL_INIT_VIDEO | SDL_INIT_EVENTS | (controllers ? SDL_INIT_GAMECONTROLLER : 0u);
    // Touch and mouse stay apart: each finger is reported once, as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
    const int result = SDL_InitSubSystem(flags);
    // The driver hint is global, so it is reset after success and failure alike; otherwise a later
    // start that names no driver would be forced onto this one.
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (result != 0) {
        error = std::string("SDL cannot start its video") +
                (driver.empty() ? "" : " on the \"" + driver + "\" driver") + ": " + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlVideo>(new SdlVideo(flags));
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(flags_);
}

std::string SdlVideo::CurrentDriver() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

}  // namespace sup
