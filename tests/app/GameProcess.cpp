/*
 * Forks the binary with its stdin and stdout on two pipes and trades one line out for one line
 * back. Bytes read beyond a line wait in buffer_ for the next ReadLine, and Finish moves what is
 * left into rest_. Once the child has been reaped pid_ becomes -1, which keeps Ended and the
 * destructor from waiting for it again.
 */
#include "GameProcess.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace sup::testing {

GameProcess::GameProcess(const std::string& binary, const std::vector<std::string>& args) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        if (!getenv("SUPERETTE_TEST_LOGS")) {
            const int devNull = open("/dev/null", O_WRONLY);
            if (devNull >= 0) dup2(devNull, 2);
        }
        // If the child kept this write end, its own stdin would never reach end of file when the
        // parent closes in_.
        close(toChild[1]);
        close(fromChild[0]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(binary.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and does not flush stdio
        // buffers copied from the parent.
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
    // With SIGPIPE ignored, writing to a child that has gone makes write fail and SendLine throw;
    // the signal would end the whole test process.
    signal(SIGPIPE, SIG_IGN);
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
}

std::string GameProcess::ReadLine() {
    for (;;) {
        const auto nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, 120000) <= 0) throw std::runtime_error("the game gave no answer within 120 s");
        char chunk[65536];
        const ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0) throw std::runtime_error("the game closed its output");
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

GameProcess::Json GameProcess::SendLine(const std::string& line) {
    const std::string text = line + "\n";
    if (write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("could not write to the game");
    const std::string answer = ReadLine();
    Json parsed = Json::parse(answer, nullptr, false);
    if (parsed.is_discarded()) throw std::runtime_error("answer is not JSON: " + answer);
    return parsed;
}

int GameProcess::SignalAndWait(int signal, double seconds) {
    kill(pid_, signal);
    int status = 0;
    // Polls about every 50 ms. A child ended by signal 15 gives 128 + 15 = 143. After a timeout
    // pid_ stays set, so the destructor still kills and reaps the child.
    for (double waited = 0; waited < seconds; waited += 0.05) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        usleep(50000);
    }
    return -1;
}

bool GameProcess::Ended() {
    if (pid_ < 0) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    pid_ = -1;
    return true;
}

int GameProcess::Finish() {
    if (in_ >= 0) {
        close(in_);
        in_ = -1;
    }
    char chunk[65536];
    rest_ = buffer_;
    // The output is drained before waitpid, because a child blocked on a full pipe would never
    // exit.
    for (;;) {
        const ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0) break;
        rest_.append(chunk, static_cast<std::size_t>(n));
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace sup::testing
