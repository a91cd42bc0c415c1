/*
 * Opens an SDL window with a GLES 3 context, builds the renderer on it and feeds window events to
 * the game. Create must go in order: video, GL attributes, window, context, renderer, since the
 * later steps rest on the earlier ones. PollEvents passes SDL events through the translator, but
 * handles size changes itself and acts on F11 and focus changes as they pass. Sizes are read from
 * SDL at each call, so they follow the window without a stored copy.
 */
#include "engine/window/SdlWindowFrontEnd.h"

#include <SDL2/SDL.h>

namespace sup {

std::unique_ptr<SdlWindowFrontEnd> SdlWindowFrontEnd::Create(const WindowOptions& options,
                                                             std::string& error) {
    auto w = std::unique_ptr<SdlWindowFrontEnd>(new SdlWindowFrontEnd());
    w->video_ = SdlVideo::Start("", true, error);
    if (!w->video_) return nullptr;
    // SDL reads these while creating the window and context, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(options.width, 1), std::max(options.height, 1), flags);
    if (!w->window_) {
        error = std::string("SDL cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("SDL cannot create a GLES 3 context: ") + SDL_GetError();
        return nullptr;
    }
    // Adaptive vsync where offered, plain vsync otherwise.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    int pw = 0, ph = 0;
    SDL_GL_GetDrawableSize(w->window_, &pw, &ph);
    auto gpu = CreateGpuRenderer({false, pw, ph}, error);
    if (!gpu) return nullptr;
    // The callback holds a bare pointer; it stays valid because handing the unique_ptr on does not
    // move the object, and the destructor frees the renderer first.
    SdlWindowFrontEnd* self = w.get();
    w->renderer_ =
        std::make_unique<ContextBoundRenderer>(std::move(gpu), [self] { self->MakeCurrent(); });
    return w;
}

SdlWindowFrontEnd::~SdlWindowFrontEnd() {
    // The renderer goes first, since its destructor makes the context current to delete GL
    // objects.
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindowFrontEnd::MakeCurrent() const {
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
}

Vec2 SdlWindowFrontEnd::PixelsPerPoint() const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    // A zero size would divide by zero. Otherwise an 800 wide window with 1600 pixels gives 2.
    if (ww <= 0 || wh <= 0) return {1, 1};
    return {float(pw) / float(ww), float(ph) / float(wh)};
}

std::vector<InputEvent> SdlWindowFrontEnd::PollEvents() {
    std::vector<InputEvent> events;
    const Vec2 scale = PixelsPerPoint();
    const Vec2 drawable = ScreenSize();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        // SDL's queue is shared, so window events of another window are skipped.
        if (ev.type == SDL_WINDOWEVENT && ev.window.windowID != SDL_GetWindowID(window_)) continue;
        if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            const Vec2 size = ScreenSize();
            renderer_->SetDrawableSize(int(size.x), int(size.y));
            InputEvent resized = InputEvent::Simple(InputEvent::Type::Resized);
            resized.position = size;
            events.push_back(resized);
            continue;
        }
        // Only events added by this call are looked at below, so a toggle or focus change is not
        // applied twice.
        const std::size_t before = events.size();
        translator_.Translate(ev, scale, drawable, events);
        for (std::size_t i = before; i < events.size(); ++i) {
            const InputEvent& e = events[i];
            // Repeats are ignored, or holding F11 would flip the mode back and forth. The event
            // still reaches the caller.
            if (e.type == InputEvent::Type::KeyDown && e.key == Key::F11 && !e.repeat)
                SetFullscreen(!Fullscreen());
            if (e.type == InputEvent::Type::FocusLost) focused_ = false;
            if (e.type == InputEvent::Type::FocusGained) focused_ = true;
        }
    }
    return events;
}

void SdlWindowFrontEnd::Present() {
    MakeCurrent();
    SDL_GL_SwapWindow(window_);
}

Vec2 SdlWindowFrontEnd::ScreenSize() const {
    int pw = 0, ph = 0;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    return {float(pw), float(ph)};
}

float SdlWindowFrontEnd::Dpi() const {
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        return ddpi;
    // With 2 pixels per point this gives 192.
    return 96.0f * PixelsPerPoint().x;  // the desktop's nominal density
}

void SdlWindowFrontEnd::SetMouseCaptured(bool captured) {
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

bool SdlWindowFrontEnd::Fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test covers desktop fullscreen too.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindowFrontEnd::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace sup
