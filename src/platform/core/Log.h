#pragma once
// The game's log: three levels, and sinks that receive every line. The default sink writes to
// standard error; tests and the automation front end add a capture sink.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sup {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
    double gameTime = 0;  // scaled game time when the line was written, if a clock is attached
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

// Keeps the lines it receives, for tests and for the automation state.
class CaptureSink : public LogSink {
public:
    void Write(const LogLine& line) override;
    std::vector<LogLine> Lines() const;
    std::vector<LogLine> Lines(LogLevel atLeast) const;
    bool Contains(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

namespace log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

void AddSink(std::shared_ptr<LogSink> sink);
void RemoveSink(const std::shared_ptr<LogSink>& sink);
// Lines below this level are not sent to the standard-error sink (tests keep it quiet).
void SetConsoleLevel(LogLevel level);
// Where log lines read their time stamp from; empty means 0.
void SetClock(std::function<double()> gameTime);
}  // namespace log

// Adds a capture sink for the lifetime of the object.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    CaptureSink& sink() { return *sink_; }
    bool Contains(std::string_view text) const { return sink_->Contains(text); }

private:
    std::shared_ptr<CaptureSink> sink_;
};

}  // namespace sup
