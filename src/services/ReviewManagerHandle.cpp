/*
 * Both classes count each request in _reviewManager before starting the shared review routine, so
 * the count includes requests that end in an error or find no review service.
 */
#include "services/ReviewManagerHandle.h"

#include "common/Singleton.h"
#include "services/ReviewRequest.h"

namespace sup {

void ReviewManagerHandle::Awake() { ClaimInstance(instance, *this); }

void ReviewManagerHandle::ReviewRequest() { AndroidReviewRequest(); }

void ReviewManagerHandle::AndroidReviewRequest() {
    ++_reviewManager;
    StartRoutine(RequestAndLaunchReview(*this));
}

void AndroidReviewManager::ReviewRequest() {
    ++_reviewManager;
    StartRoutine(RequestAndLaunchReview(*this));
}

}  // namespace sup
