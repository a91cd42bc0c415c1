#pragma once
// The superette binary as a child process that can be killed at any moment: its standard error
// goes to a file, and with `control` its standard input and output are the control protocol's
// pipes (otherwise /dev/null and the error file).

#include <nlohmann/json.hpp>
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace killrun {

class ChildGame {
public:
    using Json = nlohmann::ordered_json;

    ChildGame(const std::string& binary, const std::vector<std::string>& args, bool control,
              const std::string& errorFile);
    ~ChildGame();  // kills a child still running
    ChildGame(const ChildGame&) = delete;
    ChildGame& operator=(const ChildGame&) = delete;

    // One command and its answer; throws std::runtime_error when the game gave none.
    Json Send(const Json& command);
    // Sends a command without waiting for its answer (the game is busy with it afterwards).
    void Post(const Json& command);

    // SIGKILL, then waits for the child.
    void Kill();
    // Waits up to `limit` for the child to end by itself: its exit code, -signal when a signal
    // ended it, nullopt when it still runs.
    std::optional<int> Wait(std::chrono::milliseconds limit);
    // Closes standard input and waits for the exit code.
    int Finish();

    pid_t pid() const { return pid_; }

private:
    std::string ReadLine();
    void Reap(int status);

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
    std::optional<int> exitCode_;
};

}  // namespace killrun
