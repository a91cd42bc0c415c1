#pragma once
// An event list of the ad manager: handlers connected by the scene, raised from the ads
// service's callbacks, which may run on another thread. Raising copies the handlers under a lock,
// so connecting while a callback raises is safe; the handlers themselves must only set flags or
// post to the main thread.

#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace sup {

class AdEventList {
  public:
    using Handler = std::function<void()>;

    void AddListener(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
    }
    void Invoke() const {
        std::vector<Handler> calling;
        {
            std::lock_guard lock(mutex_);
            calling = handlers_;
        }
        for (const Handler& handler : calling)
            if (handler) handler();
    }
    std::size_t listenerCount() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

// The ad manager's event lists. Shared with the callbacks that raise them, so a callback that
// comes late finds them still there.
struct BrenlaxAdEvents {
    AdEventList OnAdLoadedEvent;        // the banner loaded
    AdEventList OnAdFailedToLoadEvent;  // the banner failed to load
    AdEventList OnAdOpeningEvent;       // any format opened full-screen content
    AdEventList OnAdFailedToShowEvent;  // never raised
    AdEventList OnUserEarnedRewardEvent;
    AdEventList OnAdClosedEvent;  // banner, rewarded, rewarded interstitial, app-open closed
    AdEventList OnInterstitialAdClose;
    AdEventList OnRewardedAdLoad;  // never raised
};

}  // namespace sup
