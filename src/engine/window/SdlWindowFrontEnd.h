/*
 * Puts SDL behind the Window interface: Create is the public way to an instance, as the
 * constructor is private, and callers then reach input, drawing and presenting through the base
 * class's virtual methods.
 */
#pragma once
// The game's window: SDL2, resizable and high-DPI, a GLES 3 context with vsync, F11 for
// fullscreen, and the renderer drawing into it.

#include <memory>
#include <string>

#include "engine/window/ContextBoundRenderer.h"
#include "engine/window/SdlEventTranslator.h"
#include "engine/window/SdlVideo.h"
#include "platform/window/Window.h"
#include "platform/window/WindowOptions.h"

struct SDL_Window;

namespace sup {

class SdlWindowFrontEnd final : public Window {
  public:
    static std::unique_ptr<SdlWindowFrontEnd> Create(const WindowOptions& options,
                                                     std::string& error);
    ~SdlWindowFrontEnd() override;

    std::vector<InputEvent> PollEvents() override;
    // Dereferences without a check, so renderer_ must be set before this is called.
    Renderer& renderer() override { return *renderer_; }
    void Present() override;
    Vec2 ScreenSize() const override;
    float Dpi() const override;
    bool Focused() const override { return focused_; }
    void SetMouseCaptured(bool captured) override;
    bool Fullscreen() const override;
    void SetFullscreen(bool fullscreen) override;

  private:
    SdlWindowFrontEnd() = default;
    void MakeCurrent() const;
    Vec2 PixelsPerPoint() const;

    // Members are destroyed in reverse order, so renderer_ goes before video_; the raw window_ and
    // context_ pointers release nothing by themselves.
    std::unique_ptr<SdlVideo> video_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    std::unique_ptr<ContextBoundRenderer> renderer_;
    SdlEventTranslator translator_;
    bool focused_ = true;
};

}  // namespace sup
