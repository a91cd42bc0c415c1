#pragma once
// The desktop stand-in of the analytics SDK: the dependency check answers at once with the
// controls' `analyticsDependencyStatus`; every logged event is appended as one line to `logPath`.

#include <memory>
#include <string>

#include "platform/services/AnalyticsService.h"

namespace sup {

struct StandInControls;

// The log's file name in the data folder.
inline constexpr const char* kAnalyticsLogName = "analytics_events.log";

std::unique_ptr<AnalyticsService> CreateStandInAnalytics(const StandInControls& controls,
                                                         std::string logPath);

}  // namespace sup
