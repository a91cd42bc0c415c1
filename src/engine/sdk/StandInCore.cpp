#include "engine/sdk/StandInCore.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/services/StandInControls.h"

namespace sup {

double StandInCore::Now() const { return world_.time().unscaledTime; }

bool StandInCore::Online() const { return controls_.networkReachable; }

void StandInCore::After(double seconds, std::function<void()> work) {
    timers_.push_back({Now() + std::max(seconds, 0.0), nextOrder_++, std::move(work)});
}

void StandInCore::Call(std::function<void()> callback) { outbox_.push_back(std::move(callback)); }

void StandInCore::Present(std::shared_ptr<const void> owner, std::string what, OverlayView view,
                          std::vector<std::function<void()>> actions, std::function<void()> onFrame) {
    // Whatever was shown is removed without telling its owner, so callers check Busy first.
    CloseShown();
    // Buttons and actions are paired by index; a surplus on either side is ignored.
    for (std::size_t i = 0; i < view.buttons.size() && i < actions.size(); ++i) {
        Button* button = view.buttons[i].get();
        if (!button) continue;
        button->onClick.AddListener([action = actions[i]] { action(); });
    }
    showing_ = Shown{std::move(owner), std::move(what), std::move(view), std::move(onFrame)};
}

void StandInCore::CloseShown() {
    if (!showing_) return;
    if (GameObject* root = showing_->view.root.get()) world_.Destroy(*root);
    showing_.reset();
}

bool StandInCore::PressFirstButton() {
    if (!showing_ || showing_->view.buttons.empty()) return false;
    Button* button = showing_->view.buttons.front().get();
    if (!button) return false;
    button->onClick.Invoke();
    return true;
}

void StandInCore::NoteAdUnit(AdFormat format, const std::string& adUnitId) {
    const std::string entry = std::string(ToString(format)) + ": " + adUnitId;
    if (std::find(adUnits_.begin(), adUnits_.end(), entry) == adUnits_.end()) adUnits_.push_back(entry);
}

void StandInCore::EndFrame() {
    const double now = Now();
    std::vector<Timer> due;
    std::erase_if(timers_, [&](Timer& t) {
        if (t.due > now) return false;
        due.push_back(std::move(t));
        return true;
    });
    // Timers due at the same time run in the order they were added.
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Work that calls After, even with zero seconds, is picked up by the next EndFrame at the
    // earliest, because the due list is already fixed.
    for (Timer& t : due) t.work();
    if (showing_ && showing_->onFrame) showing_->onFrame();
    thread_.Hand(std::exchange(outbox_, {}));
}

}  // namespace sup
