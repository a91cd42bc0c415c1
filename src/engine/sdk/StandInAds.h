#pragma once
// The loaded full-screen ads and the banners the ads stand-in hands out.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/sdk/StandInCore.h"
#include "platform/core/Ref.h"
#include "platform/services/MobileAds.h"

namespace sup {

class StandInFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<StandInFullScreenAd> {
  public:
    static constexpr double kRewardAmount = 10;

    // The object must be owned by a shared_ptr, since Show and Emit call shared_from_this.
    StandInFullScreenAd(std::weak_ptr<StandInCore> core, AdFormat format, std::string adUnitId)
        : core_(std::move(core)), format_(format), adUnitId_(std::move(adUnitId)) {}

    AdFormat format() const override { return format_; }
    bool CanShowAd() const override;
    void SetEvents(FullScreenAdEvents events) override;
    void Show(std::function<void(const Reward&)> onReward) override;
    void Destroy() override;

  private:
    bool Rewarding() const { return format_ == AdFormat::Rewarded || format_ == AdFormat::RewardedInterstitial; }
    // Queues one of the events for the stand-in's thread; the handler is read there, as set then.
    template <class... Args>
    void Emit(std::function<void(Args...)> FullScreenAdEvents::*which, Args... args);
    void Close();
    void UpdateStatus();

    std::weak_ptr<StandInCore> core_;
    const AdFormat format_;
    const std::string adUnitId_;
    mutable std::mutex eventsMutex_;
    FullScreenAdEvents events_;
    // Main thread only.
    bool shown_ = false;
    bool destroyed_ = false;
    // Set when the reward is queued, so that the per-frame UpdateStatus does not grant it again.
    bool rewarded_ = false;
    // In seconds on the clock of StandInCore::Now; it has a meaning only after Show.
    double rewardAt_ = 0;
    std::function<void(const Reward&)> onReward_;
};

class StandInBanner : public BannerView, public std::enable_shared_from_this<StandInBanner> {
  public:
    StandInBanner(std::weak_ptr<StandInCore> core, std::string adUnitId, AdPosition position)
        : core_(std::move(core)), adUnitId_(std::move(adUnitId)), position_(position) {}
    ~StandInBanner() override;

    void SetEvents(BannerEvents events) override;
    void LoadAd(const AdRequest& request) override;
    void Destroy() override;

  private:
    void Emit(std::function<void()> BannerEvents::*which);

    std::weak_ptr<StandInCore> core_;
    const std::string adUnitId_;
    const AdPosition position_;
    mutable std::mutex eventsMutex_;
    BannerEvents events_;
    bool destroyed_ = false;  // main thread only
    // The root canvas of the banner, empty until a load succeeds and again after Destroy.
    Ref<GameObject> strip_;
};

}  // namespace sup
