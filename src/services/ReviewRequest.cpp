/*
 * Runs the review request as a routine that polls for its answer, so the game keeps running
 * meanwhile; without a review service it ends at once.
 */
#include "services/ReviewRequest.h"

#include <chrono>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/ReviewService.h"

namespace sup {

Routine RequestAndLaunchReview(Component& owner) {
    ReviewService* review = owner.world().services().review;
    if (!review) co_return;
    std::future<ReviewFlowAnswer> flow = review->RequestReviewFlow();
    // A zero wait only asks whether the answer is ready. Calling get() before that would block the
    // main loop.
    co_await WaitUntil{[&flow] {
        return flow.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }};
    const ReviewFlowAnswer answer = flow.get();
    if (answer.error != 0) {
        log::Error("Error");
        co_return;
    }
    review->LaunchReviewFlow(answer.info);
}

}  // namespace sup
