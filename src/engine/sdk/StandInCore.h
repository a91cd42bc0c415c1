#pragma once
// The shared state of the ads stand-in: its clock and timers on the main thread, the callbacks
// waiting to be handed to its thread, and the one full-screen form or ad shown at a time. The
// ads and banners it hands out keep a weak reference and go quiet once it is gone.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/CallbackThread.h"
#include "engine/sdk/StandInOverlay.h"
#include "platform/services/MobileAds.h"

namespace sup {

class World;
struct StandInControls;

class StandInCore {
  public:
    StandInCore(World& world, StandInControls& controls) : world_(world), controls_(controls) {}

    World& world() const { return world_; }
    StandInControls& controls() const { return controls_; }
    double Now() const;
    bool Online() const;

    // Main-thread work after a number of real seconds (at the end of the frame it falls due in).
    void After(double seconds, std::function<void()> work);
    // A callback for the game, run on the stand-in's thread when the frame ends.
    void Call(std::function<void()> callback);

    // Full-screen: one thing at a time, kept alive by `owner` while shown. Each button's action
    // runs on the main thread when the button is pressed; onFrame runs every frame while shown.
    bool Busy() const { return showing_.has_value(); }
    const void* ShowingOwner() const { return showing_ ? showing_->owner.get() : nullptr; }
    std::string Showing() const { return showing_ ? showing_->what : std::string(); }
    void Present(std::shared_ptr<const void> owner, std::string what, OverlayView view,
                 std::vector<std::function<void()>> actions, std::function<void()> onFrame = {});
    void CloseShown();
    bool PressFirstButton();
    Text* ShownStatus() const { return showing_ ? showing_->view.status.get() : nullptr; }

    void CountShown(AdFormat format) { ++shown_[static_cast<std::size_t>(format)]; }
    int ShownCount(AdFormat format) const { return shown_[static_cast<std::size_t>(format)]; }
    void NoteAdUnit(AdFormat format, const std::string& adUnitId);
    const std::vector<std::string>& adUnits() const { return adUnits_; }

    // The frame hooks: the first waits for last frame's callbacks, the second runs due timers
    // and hands this frame's callbacks to the thread.
    void BeginFrame() { thread_.WaitIdle(); }
    void EndFrame();

  private:
    struct Timer {
        double due;
        std::uint64_t order;
        std::function<void()> work;
    };
    struct Shown {
        std::shared_ptr<const void> owner;
        std::string what;
        OverlayView view;
        std::function<void()> onFrame;
    };

    World& world_;
    StandInControls& controls_;
    std::vector<Timer> timers_;
    std::uint64_t nextOrder_ = 0;
    std::vector<std::function<void()>> outbox_;
    std::optional<Shown> showing_;
    std::array<int, 5> shown_{};
    std::vector<std::string> adUnits_;
    CallbackThread thread_;  // last: joined first, while everything it may touch still exists
};

}  // namespace sup
