/*
 * Runs the game with the null audio device and no drawing, and returns the process exit code. One
 * host serves the whole run: autoplay, when asked for, takes it over and ends the run; otherwise a
 * command session is built on it, a recording may be attached, and a replay may go through that
 * same session. A replay followed by control carries on live from the state the recording led to;
 * without control it ends in one JSON line with a hash of the state.
 */
#include "app/HeadlessRunner.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/AutoplayRunner.h"
#include "app/GameHost.h"
#include "app/control/ControlSession.h"
#include "app/control/GameCommands.h"
#include "app/control/LineReader.h"
#include "app/control/StateSnapshot.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Log.h"

namespace sup {

namespace {

// Plays a recorded stream back; warns when a command lands on another frame than recorded.
bool Replay(ControlSession& session, GameHost& host, const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "error: cannot read the replay file " << path << "\n";
        return false;
    }
    // A recorded line is a command the session took, inside one more object.
    LineReader lines(in, ControlSession::kMaxLineBytes + 64);
    std::string line;
    int number = 0;
    // A result that is neither End nor Line still enters the loop and is refused below as not
    // fitting.
    for (LineReader::Result read = lines.Next(line); read != LineReader::Result::End; read = lines.Next(line)) {
        ++number;
        // Blank lines are skipped after being counted, so the number in a message matches the line
        // in the file.
        if (read == LineReader::Result::Line && line.empty()) continue;
        // Depth is checked before parsing, with one level more than a command may have, for the
        // object wrapped around it.
        const bool fits = read == LineReader::Result::Line &&
                          NestingDepth(line, ControlSession::kMaxDepth + 1) <= ControlSession::kMaxDepth + 1;
        // With exceptions off, malformed text gives a discarded value, which the next test
        // catches.
        const auto entry = fits ? nlohmann::ordered_json::parse(line, nullptr, false) : nlohmann::ordered_json();
        if (!fits || entry.is_discarded() || !entry.is_object() || !entry.contains("command")) {
            std::cerr << "error: " << path << ":" << number << " is not a recorded command\n";
            return false;
        }
        // A different frame is only reported: a command recorded at frame 120 still runs when the
        // host is at 118.
        if (entry.contains("frame") && entry["frame"].is_number() && entry["frame"].get<long long>() != host.frame())
            log::Warning("Replay line " + std::to_string(number) + " was recorded at frame " +
                         std::to_string(entry["frame"].get<long long>()) + ", now " + std::to_string(host.frame()));
        try {
            session.Execute(entry["command"]);
        } catch (const std::exception&) {
            // The recording holds what the player sent; a refused command is refused again.
        }
        // A recorded quit ends the replay as a success, and later lines are not read.
        if (session.quitRequested()) break;
    }
    return true;
}

}  // namespace

int RunHeadless(const AppOptions& options) {
    auto logs = std::make_shared<CaptureSink>();
    log::AddSink(logs);
    std::string error;
    auto host = GameHost::Create(options, AudioDeviceKind::Null, error);
    if (!host) {
        std::cerr << "error: " << error << "\n";
        return 1;
    }
    // The clock reads game time through a plain pointer, so it is usable only while the host
    // lives.
    log::SetClock([w = &host->world()] { return w->time().time; });

    if (options.autoplay) {
        const int code = RunAutoplay(*host, *logs);
        log::SetClock({});
        log::RemoveSink(logs);
        return code;
    }

    ControlSession session(std::cout);
    RegisterGameCommands(session, CommandContext{*host, *logs});

    std::ofstream record;
    if (options.recordFile) {
        record.open(*options.recordFile, std::ios::trunc);
        if (!record) {
            std::cerr << "error: cannot write the record file " << *options.recordFile << "\n";
            return 1;
        }
        // Attached before the replay and the control loop, since both work through this session.
        session.RecordTo(&record, [h = host.get()] { return static_cast<long long>(h->frame()); });
    }

    if (options.replayFile) {
        if (!Replay(session, *host, *options.replayFile)) return 1;
        if (!options.control) {
            const auto state = StateSnapshot(*host, *logs);
            std::cout << nlohmann::ordered_json{{"replayed", true}, {"frame", host->frame()}, {"hash", StateHash(state)}}.dump()
                      << "\n";
            log::SetClock({});
            return 0;
        }
    }

    if (options.control) {
        LineReader lines(std::cin, ControlSession::kMaxLineBytes);
        while (!session.quitRequested() && session.HandleNext(lines)) {
        }
    } else {
        // Whole frames only: 2.5 seconds give 150, and 0.01 seconds give 0.6, cut to none. Without
        // a positive time the count is -1 and the loop has no end.
        const long long frames = options.runSeconds > 0 ? static_cast<long long>(options.runSeconds * 60) : -1;
        for (long long i = 0; frames < 0 || i < frames; ++i) host->Frame(1.0f / 60.0f);
    }
    log::SetClock({});
    log::RemoveSink(logs);
    return 0;
}

}  // namespace sup
