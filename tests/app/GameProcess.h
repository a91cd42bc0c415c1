#pragma once
// Runs the superette binary as a child process and talks the control protocol with it over
// pipes, as an outside script would.

#include <nlohmann/json.hpp>
#include <string>
#include <sys/types.h>
#include <vector>

namespace sup::testing {

class GameProcess {
public:
    using Json = nlohmann::ordered_json;

    // Starts `binary` with the given arguments; stderr goes to a file in the data folder.
    GameProcess(const std::string& binary, const std::vector<std::string>& args);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Sends one raw line and returns the parsed answer line.
    Json SendLine(const std::string& line);
    Json Send(const Json& command) { return SendLine(command.dump()); }
    // Closes stdin and waits for the exit code.
    int Finish();
    // Sends the signal and waits up to `seconds` for the game to end: its exit code as Finish
    // gives it, or -1 if it still runs (it is then killed).
    int SignalAndWait(int signal, double seconds);
    // Whether the game has ended by itself (its exit code is then lost).
    bool Ended();
    // The whole of standard output after Finish (for runs without --control).
    const std::string& remainingOutput() const { return rest_; }

private:
    std::string ReadLine();
    pid_t pid_ = -1;
    int in_ = -1;   // child's stdin
    int out_ = -1;  // child's stdout
    std::string buffer_;
    std::string rest_;
};

}  // namespace sup::testing
