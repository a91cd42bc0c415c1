/*
 * Imitates the two-step review flow: a request yields an info string when the network is
 * reachable, and launching with that string counts one dialog.
 */
#include <atomic>

#include "platform/services/CreateStandInReview.h"
#include "platform/services/StandInControls.h"

namespace sup {
namespace {

class StandInReview final : public ReviewService {
public:
    explicit StandInReview(const StandInControls& controls) : controls_(controls) {}

    std::future<ReviewFlowAnswer> RequestReviewFlow() override {
        // The flag is copied before the task starts, so the worker thread does not touch
        // controls_.
        return std::async(std::launch::async, [reachable = controls_.networkReachable] {
            return reachable ? ReviewFlowAnswer{0, "review-flow"} : ReviewFlowAnswer{-100, {}};
        });
    }
    void LaunchReviewFlow(const std::string& info) override {
        // An unreachable network answers with empty info, which must not count as a dialog.
        if (!info.empty()) ++shown_;
    }
    int DialogsShown() const override { return shown_; }

private:
    const StandInControls& controls_;
    std::atomic<int> shown_{0};
};

}  // namespace

std::unique_ptr<ReviewService> CreateStandInReview(const StandInControls& controls) {
    return std::make_unique<StandInReview>(controls);
}

}  // namespace sup
