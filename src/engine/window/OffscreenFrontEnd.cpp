#include "engine/window/OffscreenFrontEnd.h"

#include <SDL2/SDL.h>

namespace sup {

std::unique_ptr<OffscreenFrontEnd> OffscreenFrontEnd::Create(int width, int height,
                                                             std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "offscreen size " + std::to_string(width) + "x" + std::to_string(height) +
                " is not positive";
        return nullptr;
    }
    auto f = std::unique_ptr<OffscreenFrontEnd>(new OffscreenFrontEnd());
    f->width_ = width;
    f->height_ = height;
    std::string sdlError;
    if (f->StartSdl(sdlError)) {
        f->source_ = "SDL offscreen";
    } else {
        f->egl_ = EglContext::Create(error);
        if (!f->egl_) {
            error = sdlError + "; " + error;
            return nullptr;
        }
        f->source_ = "EGL";
    }
    auto gpu = CreateGpuRenderer({true, width, height}, error);
    if (!gpu) return nullptr;
    OffscreenFrontEnd* self = f.get();
    f->renderer_ =
        std::make_unique<ContextBoundRenderer>(std::move(gpu), [self] { self->MakeCurrent(); });
    return f;
}

// SDL's offscreen driver runs over EGL and needs no display. It is only used when SDL's video is
// free or already offscreen: a window's driver must not be replaced under it.
bool OffscreenFrontEnd::StartSdl(std::string& error) {
    const std::string running = SdlVideo::CurrentDriver();
    if (!running.empty() && running != "offscreen") {
        error = "SDL video already runs on \"" + running + "\"";
        return false;
    }
    // SDL would turn a terminate or interrupt signal into a quit event, and with no window
    // nothing reads those: the signals keep their usual meaning and end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    video_ = SdlVideo::Start("offscreen", false, error);
    if (!video_) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window_ = SDL_CreateWindow("offscreen", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) sdlContext_ = SDL_GL_CreateContext(window_);
    if (!sdlContext_) {
        error = std::string("SDL's offscreen driver gives no GLES 3 context: ") + SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        video_.reset();
        return false;
    }
    return true;
}

OffscreenFrontEnd::~OffscreenFrontEnd() {
    renderer_.reset();
    if (sdlContext_) SDL_GL_DeleteContext(sdlContext_);
    if (window_) SDL_DestroyWindow(window_);
}

void OffscreenFrontEnd::MakeCurrent() const {
    if (egl_) {
        egl_->MakeCurrent();
    } else if (SDL_GL_GetCurrentContext() != sdlContext_) {
        SDL_GL_MakeCurrent(window_, sdlContext_);
    }
}

}  // namespace sup
