#pragma once
// The desktop stand-in of the in-app review: a flow request fails while the controls say the
// network is unreachable, and launching only counts the dialog.

#include <memory>

#include "platform/services/ReviewService.h"

namespace sup {

struct StandInControls;

std::unique_ptr<ReviewService> CreateStandInReview(const StandInControls& controls);

}  // namespace sup
