#pragma once
// A world with the ads stand-in plugged in, stepped at the fixed frame, and what its callbacks
// saw: which thread they came on and in what order.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/World.h"
#include "platform/services/MobileAdsStandIn.h"
#include "platform/services/StandInControls.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiElements.h"
#include "support/Steps.h"

namespace sup::sdk_test {

// Written from the stand-in's thread, read by the test between frames.
class Calls {
  public:
    void Note(std::string what) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(what));
        if (std::this_thread::get_id() == mainThread_) onMainThread_ = true;
    }
    std::vector<std::string> All() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    bool AnyOnMainThread() const {
        std::lock_guard lock(mutex_);
        return onMainThread_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::thread::id mainThread_ = std::this_thread::get_id();
    bool onMainThread_ = false;
};

class StandInRun : public ::testing::Test {
  protected:
    StandInRun() { ads = CreateMobileAdsStandIn(world, controls); }
    ~StandInRun() override { ads.reset(); }

    void Seconds(float seconds) { test::StepSeconds(world, seconds); }
    void Frames(int frames) { test::StepFrames(world, frames); }

    World world;
    StandInControls controls;
    Calls calls;
    std::unique_ptr<MobileAdsStandIn> ads;
};

}  // namespace sup::sdk_test
