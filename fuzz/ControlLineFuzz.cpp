// Any bytes on the control stream get exactly one answer per line, each a JSON object with
// "ok" in well-formed UTF-8, and never a crash; what is recorded reads back as JSON too.
// The commands here read their fields with the protocol's own readers.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "app/control/CommandError.h"
#include "app/control/CommandFields.h"
#include "app/control/ControlSession.h"
#include "app/control/LineReader.h"
#include "platform/core/Utf8.h"

namespace {

using sup::ControlSession;
using Json = ControlSession::Json;
namespace control = sup::control;

// Small enough that the fuzzer reaches the too-long path with short inputs.
constexpr std::size_t kLineCap = 64;

void RegisterCommands(ControlSession& session) {
    session.Register("step", [](const Json& c) {
        const long long frames = c.contains("frames") ? control::RequireWhole(c, "frames", 0, 216000) : 0;
        const double seconds = c.contains("seconds") ? control::RequireNumber(c, "seconds", {0, 3600, "seconds"}) : 0;
        return Json{{"frames", frames}, {"seconds", seconds}};
    });
    session.Register("point", [](const Json& c) {
        const Json& to = control::Require(c, "to");
        Json out = Json::array();
        if (to.is_array())
            for (const Json& n : to) out.push_back(control::CheckNumber(n, "to", control::kStoreMetres));
        else
            out.push_back(control::RequireNumber(c, "to", {0, 1000, "metres", true}));
        return Json{{"point", out}};
    });
    session.Register("name", [](const Json& c) -> Json {
        const std::string name = control::RequireString(c, "target");
        if (name.size() % 2) throw sup::CommandError("no UI element named \"" + control::Quote(name) + "\"");
        return Json{{"name", name}};
    });
    session.Register("echo", [](const Json& c) { return c; });
    session.Register("quit", [&session](const Json&) {
        session.RequestQuit();
        return Json::object();
    });
}

void CheckLines(const std::string& text, std::size_t expected) {
    std::istringstream in(text);
    std::size_t count = 0;
    for (std::string line; std::getline(in, line); ++count) {
        if (!sup::utf8::IsValid(line)) std::abort();
        const Json answer = Json::parse(line, nullptr, false);
        if (answer.is_discarded() || !answer.is_object()) std::abort();
        if (expected != std::string::npos && !answer.value("ok", Json()).is_boolean()) std::abort();
        if (expected == std::string::npos && !answer.contains("command")) std::abort();
    }
    if (expected != std::string::npos && count != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The whole input as one line.
    {
        std::ostringstream out;
        ControlSession session(out);
        RegisterCommands(session);
        session.HandleLine(text);
        CheckLines(out.str(), 1);
    }

    // The input as a stream of lines, recorded.
    std::ostringstream out;
    std::ostringstream record;
    ControlSession session(out);
    RegisterCommands(session);
    session.RecordTo(&record, [] { return 7LL; });
    std::istringstream in(text);
    sup::LineReader lines(in, kLineCap);
    std::size_t handled = 0;
    for (;;) {
        const bool more = session.HandleNext(lines);
        if (!more && !session.quitRequested()) break;  // the end of the input: no answer
        ++handled;
        if (!more) break;  // the quit was answered
    }
    CheckLines(out.str(), handled);
    if (!session.quitRequested()) {
        // Without a quit every line of the input was answered.
        std::istringstream again(text);
        sup::LineReader counter(again, kLineCap);
        std::size_t available = 0;
        for (std::string line; counter.Next(line) != sup::LineReader::Result::End;) ++available;
        if (available != handled) std::abort();
    }
    CheckLines(record.str(), std::string::npos);
    return 0;
}
