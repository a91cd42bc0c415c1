#include <fstream>
#include <mutex>
#include <utility>

#include "platform/core/Log.h"
#include "platform/services/CreateStandInAnalytics.h"
#include "platform/services/StandInControls.h"

namespace sup {
namespace {

class StandInAnalytics final : public AnalyticsService {
public:
    StandInAnalytics(const StandInControls& controls, std::string logPath)
        : controls_(controls), logPath_(std::move(logPath)) {}

    // Answered at once: the reporter takes it on its next frame, the same one in every run.
    std::future<std::string> CheckAndFixDependencies() override {
        std::promise<std::string> answer;
        answer.set_value(controls_.analyticsDependencyStatus);
        return answer.get_future();
    }

    void LogEvent(std::string_view name) override {
        const std::lock_guard lock(mutex_);
        logged_.emplace_back(name);
        // One line per event: a name carrying a line break would forge a second entry.
        std::string line(name);
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        std::ofstream out(logPath_, std::ios::app | std::ios::binary);
        out << line << '\n';
        out.flush();
        if (!out && !warned_) {
            warned_ = true;
            log::Error("Analytics: cannot append to " + logPath_);
        }
    }

    std::vector<std::string> LoggedEvents() const override {
        const std::lock_guard lock(mutex_);
        return logged_;
    }

private:
    const StandInControls& controls_;
    const std::string logPath_;
    mutable std::mutex mutex_;
    std::vector<std::string> logged_;
    bool warned_ = false;
};

}  // namespace

std::unique_ptr<AnalyticsService> CreateStandInAnalytics(const StandInControls& controls,
                                                         std::string logPath) {
    return std::make_unique<StandInAnalytics>(controls, std::move(logPath));
}

}  // namespace sup
