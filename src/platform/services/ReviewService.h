#pragma once
// The store's in-app review: a review flow is requested (answered on a thread of the service,
// with an error code and, on success, the flow's info) and then launched with that info.

#include <future>
#include <string>

namespace sup {

struct ReviewFlowAnswer {
    int error = 0;     // 0 when the flow can be launched
    std::string info;  // what launching needs; empty on an error
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::future<ReviewFlowAnswer> RequestReviewFlow() = 0;
    // Shows the rating dialog; its end is not reported.
    virtual void LaunchReviewFlow(const std::string& info) = 0;
    // Dialogs shown so far in this run.
    virtual int DialogsShown() const = 0;
};

}  // namespace sup
