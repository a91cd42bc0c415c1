#pragma once
// The JSON-lines control protocol: one command object per input line, one answer object per
// line out. A bad line gets {"ok": false, "error": ...} and the game goes on. Commands are
// listed in docs/automation.md.

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "app/control/WireJson.h"

namespace sup {

class LineReader;

class ControlSession {
public:
    using Json = WireJson;
    using Handler = std::function<Json(const Json& command)>;

    // A line longer than this is answered with an error and skipped unread.
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;
    // Arrays and objects nested deeper than this (the command object counts) are refused
    // before the line is parsed.
    static constexpr int kMaxDepth = 64;

    explicit ControlSession(std::ostream& out) : out_(out) {}

    void Register(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }
    // Answers one line, whatever it holds. Returns false once a quit command was handled.
    bool HandleLine(std::string_view line);
    // Reads the next line and answers it. Returns false at the end of the input or after quit.
    bool HandleNext(LineReader& lines);
    // Runs one parsed command and returns its answer (used by replays too).
    Json Execute(const Json& command);
    // Every command handled from now on is also written here with the frame it arrived at.
    void RecordTo(std::ostream* record, std::function<long long()> frame) {
        record_ = record;
        frame_ = std::move(frame);
    }
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

private:
    Json Answer(std::string_view line);
    void Send(const Json& answer);

    std::ostream& out_;
    std::map<std::string, Handler> handlers_;
    std::ostream* record_ = nullptr;
    std::function<long long()> frame_;
    bool quit_ = false;
};

// The deepest nesting of arrays and objects in a JSON text (brackets inside strings do not
// count), or limit + 1 as soon as the text goes deeper than limit.
int NestingDepth(std::string_view text, int limit);

}  // namespace sup
