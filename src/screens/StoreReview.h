#pragma once
// What the rate-us button asks of the review manager: start the in-app review request. The
// review manager component implements it; without one the button only plays its sound.

namespace sup {

class StoreReview {
  public:
    virtual ~StoreReview() = default;
    virtual void AndroidReviewRequest() = 0;
};

}  // namespace sup
