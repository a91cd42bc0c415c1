/*
 * Runs the game with drawing, in a window or offscreen. RunVisual opens the front end, creates the
 * host, fills the drawer's sprites and then hands all three to one mode: watched autoplay, control
 * protocol, tour, gallery or the plain frame loop. In the modes that present to a window as they
 * go, WindowControls turns window events into pausing and mouse capture; timed screenshots go
 * through ScreenshotQueue after a frame is drawn. The drawer borrows the window's renderer and the
 * host's pictures borrow the drawer, which fixes the order of teardown.
 */
#include "app/VisualRunner.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include "app/AppOptions.h"
#include "app/AutoplayRunner.h"
#include "app/GameHost.h"
#include "app/ProductThumbnails.h"
#include "app/control/ControlSession.h"
#include "app/control/LineReader.h"
#include "app/control/GameCommands.h"
#include "app/tour/GalleryScript.h"
#include "app/tour/TourScript.h"
#include "assets/models/StoreModels.h"
#include "engine/scenedraw/SceneDrawer.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Log.h"
#include "platform/web/CreatePictureService.h"
#include "platform/window/CreateWindowFrontEnd.h"
#include "scenes/boot/SceneDefaults.h"

namespace sup {

namespace {

// Step for offscreen frames, which keeps their game time independent of how fast the machine
// draws.
constexpr float kFixedStep = 1.0f / 60.0f;
constexpr float kLongestStep = 0.1f;  // a stall (dragging the window) is not a time jump
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;

// The screen the game reads is the real drawable, kept current as the window is resized.
void SyncDevice(GameHost& host, const Window& window) {
    const Vec2 size = window.ScreenSize();
    DeviceInfo& device = host.device();
    // A size below one pixel is ignored and the last usable one stays, so the game never reads an
    // empty screen from here.
    if (size.x >= 1 && size.y >= 1) {
        device.screenWidth = static_cast<int>(size.x);
        device.screenHeight = static_cast<int>(size.y);
    }
    if (window.Dpi() > 0) device.dpi = window.Dpi();
}

// Registers the painted icons first; model pictures added later use the same sprite names, so a
// product that gets no picture still has this icon.
void RegisterProductIcons(SpriteRegistry& sprites, const GameContent& content) {
    const auto& shelves = content.catalogue.shelves;
    for (std::size_t s = 0; s < shelves.size(); ++s)
        for (std::size_t i = 0; i < shelves[s].products.size(); ++i) {
            const ProductIcon& icon = shelves[s].products[i].icon;
            sprites.AddProductIcon(ProductIconSprite(int(s), int(i)), icon.color,
                                   ToString(icon.shape), icon.letter);
        }
}

}  // namespace

// Lists the products in catalogue order, each with its shelf and item index, as the input for
// building the store's models.
std::vector<ProductRecipe> ProductRecipes(const GameContent& content) {
    std::vector<ProductRecipe> looks;
    const auto& shelves = content.catalogue.shelves;
    for (std::size_t s = 0; s < shelves.size(); ++s)
        for (std::size_t i = 0; i < shelves[s].products.size(); ++i) {
            const Product& p = shelves[s].products[i];
            looks.push_back({int(s), int(i), p.itemName, std::string(ToString(p.icon.shape)),
                             p.icon.color});
        }
    return looks;
}

namespace {

// What the window does with the game between frames: pause while it has no focus, capture the
// mouse for looking while the right button is held or after Tab, quit when closed.
class WindowControls {
  public:
    WindowControls(GameHost& host, Window& window) : host_(host), window_(window) {}

    // Returns false once the window was closed.
    bool Handle(const std::vector<InputEvent>& events) {
        for (const InputEvent& e : events) {
            switch (e.type) {
                case InputEvent::Type::Quit:
                    // Leaves at once, without handling the rest of the batch or touching the
                    // capture.
                    return false;
                case InputEvent::Type::FocusLost:
                    Pause();
                    break;
                case InputEvent::Type::FocusGained:
                    Resume();
                    break;
                case InputEvent::Type::PointerDown:
                    if (e.source == PointerSource::Mouse && e.pointerId == 1) rightHeld_ = true;
                    break;
                case InputEvent::Type::PointerUp:
                    if (e.source == PointerSource::Mouse && e.pointerId == 1) rightHeld_ = false;
                    break;
                case InputEvent::Type::KeyDown:
                    // Key repeats are skipped, otherwise holding Tab would flip the look mode
                    // again and again.
                    if (e.key == Key::Tab && !e.repeat) lookToggled_ = !lookToggled_;
                    break;
                default:
                    break;
            }
        }
        // Decided once per batch, so a press and release of the right button in the same poll
        // never captures the mouse.
        UpdateCapture();
        return true;
    }

  private:
    void Pause() {
        // A second focus loss must not save the scale again: it would store 0, and the game would
        // stay stopped after Resume.
        if (paused_) return;
        paused_ = true;
        scaleBeforePause_ = host_.world().timeScale();
        host_.world().SetTimeScale(0);
        // The button may be released while another window has the focus, so it is not taken as
        // still held. The Tab toggle is kept and captures again once focus is back.
        rightHeld_ = false;
    }
    void Resume() {
        if (!paused_) return;
        paused_ = false;
        host_.world().SetTimeScale(scaleBeforePause_);
    }
    void UpdateCapture() {
        const bool want = !paused_ && (rightHeld_ || lookToggled_);
        // The window and the input mapping are told only about changes, and both together, so they
        // agree on whether the mouse is captured.
        if (want == captured_) return;
        captured_ = want;
        window_.SetMouseCaptured(want);
        host_.inputSettings().lookCaptured = want;
    }

    GameHost& host_;
    Window& window_;
    bool paused_ = false;
    float scaleBeforePause_ = 1;
    bool rightHeld_ = false;
    bool lookToggled_ = false;
    bool captured_ = false;
};

// Writes the --screenshot requests whose game time has come.
class ScreenshotQueue {
  public:
    explicit ScreenshotQueue(std::vector<ScreenshotRequest> requests)
        : pending_(std::move(requests)) {
        // Sorting by time lets WriteDue look only at the front; the stable sort keeps the given
        // order for requests with equal times.
        std::stable_sort(pending_.begin(), pending_.end(),
                         [](const auto& a, const auto& b) { return a.atSeconds < b.atSeconds; });
    }
    // Call after the frame is drawn. False when a file could not be written.
    bool WriteDue(double gameTime, Renderer& renderer) {
        bool ok = true;
        // The small margin absorbs rounding in the summed frame times: a request for 1.0 is met at
        // 0.9999995. Several requests due at once all save the same drawn frame.
        while (next_ < pending_.size() && pending_[next_].atSeconds <= gameTime + 1e-6) {
            const std::string& path = pending_[next_].path;
            if (renderer.SavePng(path)) {
                std::cout << "screenshot " << path << "\n";
            } else {
                std::cerr << "error: could not write the screenshot " << path << "\n";
                ok = false;
            }
            // A failed request is passed over too, so it is tried once and cannot hold up the
            // later ones.
            ++next_;
        }
        return ok;
    }
    bool done() const { return next_ >= pending_.size(); }
    bool empty() const { return pending_.empty(); }

  private:
    std::vector<ScreenshotRequest> pending_;
    std::size_t next_ = 0;
};

int RunControl(GameHost& host, Window& window, SceneDrawer& drawer, const CaptureSink& logs,
               bool present) {
    ControlSession session(std::cout);
    // The commands get this same function, so they can draw the current world when they need a
    // picture.
    auto draw = [&] { drawer.Draw(host.world()); };
    RegisterGameCommands(session, CommandContext{host, logs, &window.renderer(), draw});
    WindowControls controls(host, window);
    LineReader lines(std::cin, ControlSession::kMaxLineBytes);
    while (!session.quitRequested() && session.HandleNext(lines)) {
        // Offscreen, this loop draws nothing itself and leaves drawing to the commands.
        if (!present) continue;
        // In a window the automation's progress shows after each command.
        if (!controls.Handle(window.PollEvents())) break;
        draw();
        window.Present();
    }
    return 0;
}

// The bot plays on the game's fixed step while every frame is drawn; in a window at the pace
// of real time, so it can be watched, and until the window is closed.
int RunWatchedAutoplay(GameHost& host, Window& window, SceneDrawer& drawer, const CaptureSink& logs,
                       const AppOptions& options, bool present) {
    WindowControls controls(host, window);
    ScreenshotQueue shots(options.screenshots);
    bool closed = false;
    bool written = true;
    auto next = std::chrono::steady_clock::now();
    // The callback refers to locals of this function, so it is taken off the host again before
    // they go.
    host.SetAfterFrame([&] {
        // Closing only sets a flag. The current frame is still drawn, and the autoplay learns of
        // it through the stop function it is given.
        if (present && !controls.Handle(window.PollEvents())) closed = true;
        drawer.Draw(host.world());
        // WriteDue stands first in the expression so that an earlier failure does not
        // short-circuit later screenshots.
        written = shots.WriteDue(host.world().time().time, window.renderer()) && written;
        if (!present) return;
        window.Present();
        // Deadlines advance by 16667 microseconds, about 60 frames a second, from the previous
        // deadline and not from the time of waking, so small sleep errors do not add up.
        next += std::chrono::microseconds(16667);
        const auto now = std::chrono::steady_clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;  // a slow frame is not made up for
    });
    const int code = RunAutoplay(host, logs, [&] { return closed; });
    host.SetAfterFrame({});
    // A failure code from the autoplay wins; a screenshot that could not be written turns a
    // success into 1.
    return code != 0 ? code : written ? 0 : 1;
}

int RunTour(GameHost& host, Window& window, SceneDrawer& drawer, bool present) {
    // The tour decides when to draw; the device size is refreshed before each drawing so that the
    // game and the picture agree on the screen.
    TourScript tour(host, window.renderer(), [&] {
        SyncDevice(host, window);
        drawer.Draw(host.world());
    });
    const std::string folder = (std::filesystem::path(host.dataFolder()) / "tour").string();
    const TourResult result = tour.Run(folder);
    if (present) window.Present();
    for (const std::string& note : result.notes) std::cout << "tour: " << note << "\n";
    if (!result.ok()) {
        std::cerr << "error: the tour wrote no screenshots\n";
        return 1;
    }
    std::cout << "Tour screenshots in " << folder << ":\n";
    for (const std::string& path : result.screenshots) std::cout << "  " << path << "\n";
    return 0;
}

int RunGallery(GameHost& host, Window& window, SceneDrawer& drawer, const std::string& folder) {
    // The gallery gets two ways to build a frame: from a camera of its own choosing, or from the
    // world alone.
    GalleryScript gallery(
        host, window.renderer(),
        [&](const RenderCamera& camera) { return drawer.BuildFrame(host.world(), camera); },
        [&] { return drawer.BuildFrame(host.world()); });
    const GalleryResult result = gallery.Run(folder);
    for (const std::string& note : result.notes) std::cout << "gallery: " << note << "\n";
    std::cout << "Gallery pictures in " << folder << ":\n";
    for (const std::string& path : result.pictures) std::cout << "  " << path << "\n";
    // No pictures at all counts as a failure whatever the result says; otherwise the result
    // decides the exit code.
    if (result.pictures.empty()) {
        std::cerr << "error: the gallery wrote no pictures\n";
        return 1;
    }
    return result.ok() ? 0 : 1;
}

int RunFrames(GameHost& host, Window& window, SceneDrawer& drawer, const AppOptions& options,
              bool offscreen) {
    ScreenshotQueue shots(options.screenshots);
    // With no screenshot and no running time an offscreen run would leave nothing behind, so it is
    // refused with code 2, distinct from the 1 for a failed write.
    if (offscreen && shots.empty() && options.runSeconds <= 0) {
        std::cerr << "error: --offscreen draws into images: give --screenshot T:FILE.png, --tour, "
                     "--control or --seconds\n";
        return 2;
    }
    WindowControls controls(host, window);
    bool ok = true;
    auto last = std::chrono::steady_clock::now();
    while (true) {
        const std::vector<InputEvent> events = window.PollEvents();
        if (!controls.Handle(events)) break;
        SyncDevice(host, window);
        float dt = kFixedStep;
        if (!offscreen) {
            const auto now = std::chrono::steady_clock::now();
            // A stall of half a second advances the game by only 0.1, so the game falls behind
            // real time instead of jumping.
            dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, kLongestStep);
            last = now;
        }
        host.Frame(dt, events);
        // A quit asked for through the input ends the loop before this frame is drawn or any
        // screenshot due on it is written.
        if (host.input().quitRequested) break;
        // Tick, draw, then save: the screenshot shows the state that belongs to the time it is
        // checked against.
        drawer.Draw(host.world());
        ok = shots.WriteDue(host.world().time().time, window.renderer()) && ok;
        window.Present();
        // The limit is measured in game time, not on the wall clock.
        const bool timeUp = options.runSeconds > 0 && host.world().time().time >= options.runSeconds;
        if (timeUp) break;
        // Without a time limit an offscreen run ends with its last screenshot, while a window
        // stays open after it.
        if (offscreen && options.runSeconds <= 0 && shots.done()) break;
    }
    return ok ? 0 : 1;
}

}  // namespace

int RunVisual(const AppOptions& options) {
    auto logs = std::make_shared<CaptureSink>();
    log::AddSink(logs);
    const bool offscreen = options.offscreen;
    const int width = options.screenGiven ? options.screenWidth : kDefaultWidth;
    const int height = options.screenGiven ? options.screenHeight : kDefaultHeight;
    std::unique_ptr<Window> window;
    if (offscreen) {
        window = CreateOffscreenFrontEnd(width, height);
    } else {
        WindowOptions w;
        w.width = width;
        w.height = height;
        window = CreateWindowFrontEnd(w);
    }
    if (!window) {
        std::cerr << "error: no " << (offscreen ? "offscreen drawing context" : "window")
                  << " could be opened (see the log above); --headless runs without drawing\n";
        log::RemoveSink(logs);
        return 1;
    }
    std::string error;
    // Offscreen runs make no sound; only a real window opens the default audio device.
    auto host = GameHost::Create(
        options, offscreen ? AudioDeviceKind::Null : AudioDeviceKind::Default, error);
    if (!host) {
        std::cerr << "error: " << error << "\n";
        log::RemoveSink(logs);
        return 1;
    }
    log::SetClock([w = &host->world()] { return w->time().time; });
    // Gives the device the real drawable size before any mode runs its first frame.
    SyncDevice(*host, *window);
    int code = 0;
    {
        window->renderer().Configure(options.render);
        // Lives only in this block, so it is gone before the host and the window it draws with.
        SceneDrawer drawer(window->renderer(), StoreModels(ProductRecipes(host->content())));
        RegisterProductIcons(drawer.sprites(), host->content());
        RegisterProductThumbnails(drawer, window->renderer(), host->content());
        // From here on, pictures the game makes can become sprites of this drawer.
        host->pictures().AttachSprites([&drawer](const std::string& sprite, const Picture& picture) {
            drawer.sprites().AddPicture(sprite, picture.width, picture.height, picture.rgba);
        });
        // The first match wins: with both autoplay and control given, only the autoplay runs.
        if (options.autoplay)
            code = RunWatchedAutoplay(*host, *window, drawer, *logs, options, !offscreen);
        else if (options.control)
            code = RunControl(*host, *window, drawer, *logs, !offscreen);
        else if (options.tour)
            code = RunTour(*host, *window, drawer, !offscreen);
        else if (options.galleryDir)
            code = RunGallery(*host, *window, drawer, *options.galleryDir);
        else
            code = RunFrames(*host, *window, drawer, options, offscreen);
        // Detached while the drawer still exists, because the callback holds a reference to it and
        // the host lives longer.
        host->pictures().AttachSprites({});
    }
    // The game goes before the window: its objects may still hold renderer handles.
    host.reset();
    log::SetClock({});
    log::RemoveSink(logs);
    return code;
}

}  // namespace sup
