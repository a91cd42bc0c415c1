#pragma once
// The JSON-lines control protocol: one command object per input line, one answer object per
// line out. A bad line gets {"ok": false, "error": ...} and the game goes on. Commands are
// listed in docs/automation.md.

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace sup {

class ControlSession {
public:
    using Json = nlohmann::ordered_json;
    using Handler = std::function<Json(const Json& command)>;

    explicit ControlSession(std::ostream& out) : out_(out) {}

    void Register(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }
    // Answers one line. Returns false once a quit command was handled.
    bool HandleLine(const std::string& line);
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
    std::ostream& out_;
    std::map<std::string, Handler> handlers_;
    std::ostream* record_ = nullptr;
    std::function<long long()> frame_;
    bool quit_ = false;
};

// Field readers that throw CommandError naming the field.
namespace control {
const ControlSession::Json& Require(const ControlSession::Json& c, const char* field);
double RequireNumber(const ControlSession::Json& c, const char* field);
std::string RequireString(const ControlSession::Json& c, const char* field);
}  // namespace control

}  // namespace sup
