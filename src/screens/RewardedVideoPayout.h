#pragma once
// What the reward handler asks of the screens once a rewarded video was watched to its reward:
// pay the level's rewarded cash. UIManager implements it; the handler finds it in the world and
// pays nothing when there is none.

namespace sup {

class RewardedVideoPayout {
  public:
    virtual ~RewardedVideoPayout() = default;
    // Called on the main thread.
    virtual void GiveUserCashAfterWatchingRewardedVideo() = 0;
};

}  // namespace sup
