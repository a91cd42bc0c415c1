#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <utility>

#include "engine/storage/FileDescriptor.h"
#include "platform/core/Log.h"
#include "platform/storage/ReadWholeFile.h"
#include "platform/services/CreateStandInAnalytics.h"
#include "platform/services/StandInControls.h"

namespace sup {
namespace {

// A kill or a power cut in the middle of an append can leave the last line without its line
// break; the next event would then be glued to it. Cuts the log back to its last whole line.
void DropTornLastLine(const std::string& path) {
    const TextRead read = ReadWholeFile(path);
    if (!read.ok() || read.text.empty() || read.text.back() == '\n') return;
    const std::size_t whole = read.text.find_last_of('\n') + 1;  // 0 when no line is whole
    if (::truncate(path.c_str(), static_cast<off_t>(whole)) != 0) {
        log::Warning("Analytics: " + path + " ends in a torn line that could not be cut off");
        return;
    }
    log::Warning("Analytics: dropped the torn last line of " + path);
}

// One write of the whole line at the end of the file, so lines of two writers never mix.
bool AppendLine(const std::string& path, const std::string& line) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    if (!fd.valid()) return false;
    std::string_view rest(line);
    while (!rest.empty()) {
        const ssize_t written = ::write(fd.get(), rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return fd.Close() == 0;
}

class StandInAnalytics final : public AnalyticsService {
public:
    StandInAnalytics(const StandInControls& controls, std::string logPath)
        : controls_(controls), logPath_(std::move(logPath)) {
        DropTornLastLine(logPath_);
    }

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
        line += '\n';
        if (!AppendLine(logPath_, line) && !warned_) {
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
