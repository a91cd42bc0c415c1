/*
 * Turns input lines into answer lines for a running game. HandleNext pulls a line from the reader,
 * HandleLine passes it through Answer, and Send writes the result and flushes it, so a line read
 * gets one answer even when it was too long to keep. Answer screens the text, parses it and
 * records it before Execute looks up the handler by "cmd". Failures on the way become refusals,
 * and a handler ends the session by setting quit_.
 */
#include "app/control/ControlSession.h"

#include "app/control/CommandError.h"
#include "app/control/CommandFields.h"
#include "app/control/LineReader.h"
#include "platform/core/Utf8.h"

namespace sup {

namespace {

using Json = ControlSession::Json;

// How many bytes of a line that is not JSON its answer quotes.
constexpr std::size_t kNotJsonQuote = 80;

Json Refusal(std::string_view reason) { return {{"ok", false}, {"error", utf8::Repaired(reason)}}; }

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

// One pass without recursion, so its own stack use does not grow with the text. With limit 2,
// "[[[" returns 3 at the third bracket, while "[{}]" returns 2. Bracket kinds are not matched
// against each other; that is left to the parser.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string and brackets behind it stay uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return limit + 1;
            if (depth > deepest) deepest = depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Depth never goes below zero, so stray closers as in "]]][" cannot offset openers
            // that come later.
            --depth;
        }
    }
    return deepest;
}

ControlSession::Json ControlSession::Execute(const Json& command) {
    if (!command.is_object()) throw CommandError("a command is a JSON object such as {\"cmd\": \"state\"}");
    const auto cmd = command.find("cmd");
    if (cmd == command.end() || !cmd->is_string()) throw CommandError("missing field \"cmd\"");
    const auto handler = handlers_.find(cmd->get<std::string>());
    if (handler == handlers_.end())
        throw CommandError("unknown command \"" + control::Quote(cmd->get<std::string>()) + "\"");
    Json answer = handler->second(command);
    // A handler that returns null or a bare value still yields {"ok": true}; the value itself is
    // dropped.
    if (!answer.is_object()) answer = Json::object();
    Json out = Json::object();
    out["ok"] = true;
    for (auto& [k, v] : answer.items()) out[k] = v;
    return out;
}

ControlSession::Json ControlSession::Answer(std::string_view line) {
    if (IsBlank(line)) return Refusal("empty line: a command is a JSON object such as {\"cmd\": \"state\"}");
    // Deep nesting would run the recursive writers of the record and the answer out of stack.
    if (NestingDepth(line, kMaxDepth) > kMaxDepth)
        return Refusal("the command is nested deeper than " + std::to_string(kMaxDepth) + " levels");
    Json command = Json::parse(line, nullptr, false);
    if (command.is_discarded()) return Refusal("not JSON: " + control::Quote(line, kNotJsonQuote));
    // Written and flushed before the command runs, so the record also keeps a command that fails,
    // under the frame it arrived at.
    if (record_ && command.is_object()) {
        *record_ << Json{{"frame", frame_ ? frame_() : 0}, {"command", command}}.dump() << '\n';
        record_->flush();
    }
    try {
        return Execute(command);
    } catch (const CommandError& e) {
        return Refusal(e.what());
    } catch (const std::exception& e) {
        return Refusal(std::string("command failed: ") + control::Quote(e.what()));
    }
}

void ControlSession::Send(const Json& answer) {
    std::string text;
    try {
        // Strings are well-formed already; replacing is the last guard, never a throw.
        text = answer.dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& e) {
        text = Refusal(std::string("internal error: ") + control::Quote(e.what())).dump();
    }
    out_ << text << '\n';
    out_.flush();
}

bool ControlSession::HandleLine(std::string_view line) {
    Json answer;
    try {
        answer = Answer(line);
    } catch (const std::exception& e) {
        answer = Refusal(std::string("internal error: ") + control::Quote(e.what()));
    } catch (...) {
        answer = Refusal("internal error");
    }
    Send(answer);
    // Read after Send, so the quit command still gets its answer.
    return !quit_;
}

bool ControlSession::HandleNext(LineReader& lines) {
    std::string line;
    switch (lines.Next(line)) {
        case LineReader::Result::End: return false;
        case LineReader::Result::TooLong:
            Send(Refusal("the line is longer than " + std::to_string(lines.maxBytes()) + " bytes; skipped"));
            return !quit_;
        case LineReader::Result::Line: return HandleLine(line);
    }
    return !quit_;
}

}  // namespace sup
