#pragma once
// The rate-us button's review manager (a scene singleton); AndroidReviewManager follows the
// same flow with no caller in the game.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "screens/StoreReview.h"

namespace sup {

class ReviewManagerHandle : public Component, public StoreReview {
  public:
    static inline Ref<ReviewManagerHandle> instance;

    // Review flows asked for so far.
    int _reviewManager = 0;

    void ReviewRequest();
    void AndroidReviewRequest() override;
    // The iOS prompt is not used.
    void IOSReviewRequest() {}

    void Awake() override;
};

class AndroidReviewManager : public Component {
  public:
    int _reviewManager = 0;
    void ReviewRequest();
};

}  // namespace sup
