#include "app/control/ControlSession.h"

#include "app/control/CommandError.h"

namespace sup {

namespace control {

const ControlSession::Json& Require(const ControlSession::Json& c, const char* field) {
    auto it = c.find(field);
    if (it == c.end()) throw CommandError(std::string("missing field \"") + field + "\"");
    return *it;
}

double RequireNumber(const ControlSession::Json& c, const char* field) {
    const auto& v = Require(c, field);
    if (!v.is_number()) throw CommandError(std::string("field \"") + field + "\" must be a number");
    return v.get<double>();
}

std::string RequireString(const ControlSession::Json& c, const char* field) {
    const auto& v = Require(c, field);
    if (!v.is_string()) throw CommandError(std::string("field \"") + field + "\" must be a string");
    return v.get<std::string>();
}

}  // namespace control

ControlSession::Json ControlSession::Execute(const Json& command) {
    if (!command.is_object()) throw CommandError("a command is a JSON object such as {\"cmd\": \"state\"}");
    const auto cmd = command.find("cmd");
    if (cmd == command.end() || !cmd->is_string()) throw CommandError("missing field \"cmd\"");
    const auto handler = handlers_.find(cmd->get<std::string>());
    if (handler == handlers_.end()) throw CommandError("unknown command \"" + cmd->get<std::string>() + "\"");
    Json answer = handler->second(command);
    if (!answer.is_object()) answer = Json::object();
    Json out = Json::object();
    out["ok"] = true;
    for (auto& [k, v] : answer.items()) out[k] = v;
    return out;
}

bool ControlSession::HandleLine(const std::string& line) {
    if (line.find_first_not_of(" \t\r\n") == std::string::npos) return !quit_;
    Json answer;
    Json command = Json::parse(line, nullptr, false);
    if (command.is_discarded()) {
        answer = {{"ok", false}, {"error", "not JSON: " + line.substr(0, 80)}};
    } else {
        if (record_ && command.is_object()) {
            *record_ << Json{{"frame", frame_ ? frame_() : 0}, {"command", command}}.dump() << '\n';
            record_->flush();
        }
        try {
            answer = Execute(command);
        } catch (const CommandError& e) {
            answer = {{"ok", false}, {"error", e.what()}};
        } catch (const std::exception& e) {
            answer = {{"ok", false}, {"error", std::string("command failed: ") + e.what()}};
        }
    }
    out_ << answer.dump() << '\n';
    out_.flush();
    return !quit_;
}

}  // namespace sup
