#pragma once
// A front end with no display: a GLES 3 context from SDL's offscreen driver, or straight from
// EGL when SDL cannot give one, and the renderer drawing into a framebuffer of a fixed size.

#include <memory>
#include <string>

#include "engine/render/EglContext.h"
#include "engine/window/ContextBoundRenderer.h"
#include "engine/window/SdlVideo.h"
#include "platform/window/Window.h"

struct SDL_Window;

namespace sup {

class OffscreenFrontEnd final : public Window {
  public:
    static std::unique_ptr<OffscreenFrontEnd> Create(int width, int height, std::string& error);
    ~OffscreenFrontEnd() override;

    // Nothing arrives without a display; the automation drives input itself.
    std::vector<InputEvent> PollEvents() override { return {}; }
    Renderer& renderer() override { return *renderer_; }
    void Present() override { renderer_->Finish(); }
    Vec2 ScreenSize() const override { return {float(width_), float(height_)}; }
    float Dpi() const override { return 96.0f; }
    bool Focused() const override { return true; }
    void SetMouseCaptured(bool) override {}
    bool Fullscreen() const override { return false; }
    void SetFullscreen(bool) override {}

    // "SDL offscreen" or "EGL", for the log and the tests.
    const std::string& contextSource() const { return source_; }

  private:
    OffscreenFrontEnd() = default;
    bool StartSdl(std::string& error);
    void MakeCurrent() const;

    std::unique_ptr<SdlVideo> video_;
    SDL_Window* window_ = nullptr;
    void* sdlContext_ = nullptr;  // SDL_GLContext
    std::unique_ptr<EglContext> egl_;
    std::unique_ptr<ContextBoundRenderer> renderer_;
    std::string source_;
    int width_ = 0, height_ = 0;
};

}  // namespace sup
