#pragma once
// The analytics SDK as the reporter sees it: an asynchronous dependency check answering with a
// status name ("Available" when the SDK is ready), and events logged by name without parameters.

#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace sup {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Checks and fixes the SDK's dependencies; the status name arrives on a thread of the SDK,
    // so the caller hands it over to the main loop before touching game objects.
    virtual std::future<std::string> CheckAndFixDependencies() = 0;
    virtual void LogEvent(std::string_view name) = 0;
    // What was logged so far, oldest first.
    virtual std::vector<std::string> LoggedEvents() const = 0;
};

}  // namespace sup
