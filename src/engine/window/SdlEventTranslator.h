#pragma once
// Turns SDL events into the game's InputEvents: pointer ids for mouse buttons and fingers,
// window coordinates to drawable pixels, and the game controllers opened as they connect.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/window/TouchIdMap.h"
#include "platform/core/Math.h"
#include "platform/window/InputEvent.h"

union SDL_Event;
struct _SDL_GameController;

namespace sup {

class SdlEventTranslator {
  public:
    SdlEventTranslator();
    ~SdlEventTranslator();
    SdlEventTranslator(const SdlEventTranslator&) = delete;
    SdlEventTranslator& operator=(const SdlEventTranslator&) = delete;

    // `pixelsPerPoint` converts window coordinates to drawable pixels; `drawable` is the size
    // in pixels that finger positions (0..1) are scaled to.
    void Translate(const SDL_Event& event, Vec2 pixelsPerPoint, Vec2 drawable,
                   std::vector<InputEvent>& out);

  private:
    struct ControllerCloser {
        void operator()(_SDL_GameController* c) const;
    };
    TouchIdMap fingers_;
    std::unordered_map<int, std::unique_ptr<_SDL_GameController, ControllerCloser>> controllers_;
};

}  // namespace sup
