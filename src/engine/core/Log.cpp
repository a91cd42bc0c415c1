/*
 * Sends each log line to standard error and to the registered sinks, using one process-wide state
 * that holds the sink list, console level and clock behind a mutex. Info, Warning and Error pass
 * through Write, which repairs the text, stamps the time and prints under the lock, then calls the
 * sinks after releasing it. CaptureSink keeps the lines it gets under a mutex of its own, and
 * ScopedLogCapture registers such a sink for as long as it lives.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Utf8.h"

namespace sup {

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void CaptureSink::Write(const LogLine& line) {
    LogLine kept = line;
    // What is kept here is quoted in JSON answers, which must hold well-formed UTF-8.
    if (!utf8::IsValid(kept.text)) kept.text = utf8::Repaired(kept.text);
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(kept));
}

std::vector<LogLine> CaptureSink::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<LogLine> CaptureSink::Lines(LogLevel atLeast) const {
    std::lock_guard lock(mutex_);
    std::vector<LogLine> out;
    for (const auto& l : lines_)
        if (l.level >= atLeast) out.push_back(l);
    return out;
}

bool CaptureSink::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

void CaptureSink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    LogLevel consoleLevel = LogLevel::Info;
    std::function<double()> clock;
};

LogState& State() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState state;
    return state;
}

}  // namespace

namespace log {

void Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::vector<std::shared_ptr<LogSink>> sinks;
    // Lines quote outside text (file contents, names); every sink gets well-formed UTF-8.
    LogLine line{level, utf8::IsValid(text) ? std::string(text) : utf8::Repaired(text), 0};
    {
        std::lock_guard lock(s.mutex);
        sinks = s.sinks;
        // The clock runs with the mutex held, so it must not log or change the log settings
        // itself; one thread can't lock a std::mutex twice.
        if (s.clock) line.gameTime = s.clock();
        if (level >= s.consoleLevel)
            std::fprintf(stderr, "[%s] %s\n", ToString(level), line.text.c_str());
    }
    // Works on a copy of the list with the lock released, so a sink may call AddSink or
    // RemoveSink; one removed meanwhile can still get this line.
    for (auto& sink : sinks) sink->Write(line);
}

void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

void AddSink(std::shared_ptr<LogSink> sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(std::move(sink));
}

void RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Drops each entry for this sink, repeats included, since AddSink doesn't look for duplicates.
    std::erase(s.sinks, sink);
}

void SetConsoleLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
}

void SetClock(std::function<double()> gameTime) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.clock = std::move(gameTime);
}

}  // namespace log

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureSink>()) { log::AddSink(sink_); }
ScopedLogCapture::~ScopedLogCapture() { log::RemoveSink(sink_); }

}  // namespace sup
