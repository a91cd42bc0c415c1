#pragma once
// A front end the game draws through: a window on screen, or an offscreen image. It owns the
// GL context and the renderer, and reports input, size and dpi.
//
// Each frame: PollEvents(), build and Render() a frame through renderer(), then Present().

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/window/InputEvent.h"

namespace sup {

class Window {
  public:
    virtual ~Window() = default;

    // Events since the last call. F11 fullscreen toggling is handled here and still reported.
    virtual std::vector<InputEvent> PollEvents() = 0;
    virtual Renderer& renderer() = 0;
    // Shows the rendered frame (swaps buffers; offscreen, waits until it is finished).
    virtual void Present() = 0;
    // Drawable size in pixels.
    virtual Vec2 ScreenSize() const = 0;
    virtual float Dpi() const = 0;
    virtual bool Focused() const = 0;
    // Relative mouse mode: hidden pointer, motion reported as deltas only.
    virtual void SetMouseCaptured(bool captured) = 0;
    virtual bool Fullscreen() const = 0;
    virtual void SetFullscreen(bool fullscreen) = 0;
};

}  // namespace sup
