/*
 * Plays full-screen ads and banners inside the game, with overlays from StandInOverlay and timers,
 * the single full-screen slot and outgoing callbacks from the shared StandInCore. Show claims the
 * slot and queues the events, UpdateStatus then runs each frame, and Close frees the slot. A
 * banner goes from LoadAd through a timer to either an error or a new strip. Game handlers are not
 * called directly: they are queued with StandInCore::Call and leave when the frame ends.
 */
#include "engine/sdk/StandInAds.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/services/StandInControls.h"
#include "platform/ui/Text.h"

namespace sup {

namespace {

// What each shown ad is paid, as the service reports it.
const AdValue kPaid{"USD", 1500};

AdError Failed(int code, std::string message) { return AdError{code, std::move(message)}; }

}  // namespace

bool StandInFullScreenAd::CanShowAd() const { return !shown_ && !destroyed_ && !core_.expired(); }

void StandInFullScreenAd::SetEvents(FullScreenAdEvents events) {
    std::lock_guard lock(eventsMutex_);
    events_ = std::move(events);
}

// Args may be a const reference, yet the lambda captures the value by copy, since it runs after
// the caller's temporary is gone. The handler is copied under the lock and called outside it, so
// it may call SetEvents without deadlocking.
template <class... Args>
void StandInFullScreenAd::Emit(std::function<void(Args...)> FullScreenAdEvents::*which, Args... args) {
    std::shared_ptr<StandInCore> core = core_.lock();
    if (!core) return;
    core->Call([self = shared_from_this(), which, args...] {
        std::function<void(Args...)> handler;
        {
            std::lock_guard lock(self->eventsMutex_);
            handler = self->events_.*which;
        }
        if (handler) handler(args...);
    });
}

void StandInFullScreenAd::Show(std::function<void(const Reward&)> onReward) {
    std::shared_ptr<StandInCore> core = core_.lock();
    if (!core) return;
    // Tested before Busy, so showing an ad that is already on screen reports code 1, not 2.
    if (!CanShowAd()) {
        Emit<const AdError&>(&FullScreenAdEvents::failedToShow,
                             Failed(1, "The ad was already shown or was destroyed."));
        return;
    }
    // A refusal here leaves shown_ false, so the same ad can still be shown once the screen is
    // free.
    if (core->Busy()) {
        Emit<const AdError&>(&FullScreenAdEvents::failedToShow, Failed(2, "Another full-screen ad or form is shown."));
        return;
    }
    shown_ = true;
    onReward_ = std::move(onReward);
    // A negative rewardSeconds counts as zero, which makes the reward due in the UpdateStatus call
    // that ends Show.
    rewardAt_ = core->Now() + std::max(0.0f, core->controls().rewardSeconds);
    const std::string body = std::string(ToString(format_)) + "\n" + adUnitId_;
    OverlayView view = BuildFullScreenOverlay(core->world(), "StandInAd", "Test Ad", body,
                                              {{"StandInAdClose", "Close"}});
    // Weak, because the owner passed to Present already keeps the ad alive while it is on screen.
    std::weak_ptr<StandInFullScreenAd> weak = weak_from_this();
    core->Present(shared_from_this(), ToString(format_), std::move(view),
                  {[weak] {
                      if (auto self = weak.lock()) self->Close();
                  }},
                  [weak] {
                      if (auto self = weak.lock()) self->UpdateStatus();
                  });
    core->CountShown(format_);
    Emit(&FullScreenAdEvents::opened);
    Emit(&FullScreenAdEvents::impression);
    Emit<const AdValue&>(&FullScreenAdEvents::paid, kPaid);
    UpdateStatus();
}

// Every frame while shown: a rewarded ad counts down to its reward and grants it once.
void StandInFullScreenAd::UpdateStatus() {
    std::shared_ptr<StandInCore> core = core_.lock();
    if (!core || core->ShowingOwner() != this) return;
    Text* status = core->ShownStatus();
    if (!Rewarding()) return;
    const double left = rewardAt_ - core->Now();
    if (!rewarded_ && left <= 0) {
        rewarded_ = true;
        if (onReward_) core->Call([reward = onReward_] { reward(Reward{"coins", kRewardAmount}); });
    }
    // With rewardSeconds 5 and a start at 100, rewardAt_ is 105; at 102.3 the remaining 2.7 is
    // shown as 3. Rounding up keeps a 0 from showing before the reward is earned.
    if (status)
        status->text = rewarded_ ? std::string("Reward earned")
                                 : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
}

void StandInFullScreenAd::Close() {
    std::shared_ptr<StandInCore> core = core_.lock();
    // A second press no longer finds this ad as owner, so closed is queued once. Closing before
    // rewardAt_ ends the countdown without a reward.
    if (!core || core->ShowingOwner() != this) return;
    // This drops the core's reference to the ad; the button action's locked self keeps it alive
    // for the Emit that follows.
    core->CloseShown();
    Emit(&FullScreenAdEvents::closed);
}

void StandInFullScreenAd::Destroy() { destroyed_ = true; }

StandInBanner::~StandInBanner() {
    if (GameObject* strip = strip_.get(); strip && !core_.expired()) strip->world().Destroy(*strip);
}

void StandInBanner::SetEvents(BannerEvents events) {
    std::lock_guard lock(eventsMutex_);
    events_ = std::move(events);
}

void StandInBanner::Emit(std::function<void()> BannerEvents::*which) {
    std::shared_ptr<StandInCore> core = core_.lock();
    if (!core) return;
    core->Call([self = shared_from_this(), which] {
        std::function<void()> handler;
        {
            std::lock_guard lock(self->eventsMutex_);
            handler = self->events_.*which;
        }
        if (handler) handler();
    });
}

void StandInBanner::LoadAd(const AdRequest& /*request*/) {
    std::shared_ptr<StandInCore> core = core_.lock();
    if (!core || destroyed_) return;
    core->NoteAdUnit(AdFormat::Banner, adUnitId_);
    std::weak_ptr<StandInBanner> weak = weak_from_this();
    // The timer is stored inside the core, so a strong core pointer captured here would make the
    // core keep itself alive.
    core->After(core->controls().adLoadLatencySeconds, [weak, core = core_] {
        std::shared_ptr<StandInBanner> self = weak.lock();
        std::shared_ptr<StandInCore> shared = core.lock();
        if (!self || !shared || self->destroyed_) return;
        // Both controls are read when the timer fires, not when LoadAd was called. Being offline
        // wins over having no fill.
        std::optional<AdError> error;
        if (!shared->Online())
            error = Failed(2, "Network error.");
        else if (!shared->controls().adFill)
            error = Failed(3, "No fill.");
        if (error) {
            shared->Call([self, error = *error] {
                std::function<void(const AdError&)> handler;
                {
                    std::lock_guard lock(self->eventsMutex_);
                    handler = self->events_.failedToLoad;
                }
                if (handler) handler(error);
            });
            return;
        }
        // Reached only on success, so a failed reload leaves the previous strip on screen.
        if (GameObject* old = self->strip_.get()) old->world().Destroy(*old);
        self->strip_ = BuildBannerStrip(shared->world(), self->adUnitId_, self->position_);
        self->Emit(&BannerEvents::loaded);
        shared->Call([self] {
            FullScreenAdEvents content;
            {
                std::lock_guard lock(self->eventsMutex_);
                content = self->events_.content;
            }
            if (content.impression) content.impression();
            if (content.paid) content.paid(kPaid);
        });
    });
}

void StandInBanner::Destroy() {
    // Also stops a load still waiting on its timer from building a strip later.
    destroyed_ = true;
    if (GameObject* strip = strip_.get()) strip->world().Destroy(*strip);
    strip_.reset();
}

}  // namespace sup
