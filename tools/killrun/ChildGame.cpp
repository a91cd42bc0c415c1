/*
 * Starts the game with fork and execv, exchanges JSON lines with it over two pipes and collects
 * its exit status. Kill(), Wait() and Finish() each store the status in exitCode_, and once it is
 * set none of them waits for the child again. Send() takes the next line as its answer, so after a
 * bare Post() it would receive the answer to the earlier command.
 */
#include "ChildGame.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

namespace killrun {

ChildGame::ChildGame(const std::string& binary, const std::vector<std::string>& args, bool control,
                     const std::string& errorFile) {
    int toChild[2] = {-1, -1}, fromChild[2] = {-1, -1};
    if (control && (::pipe(toChild) != 0 || ::pipe(fromChild) != 0))
        throw std::runtime_error("no pipes to the game");
    // O_CLOEXEC closes this descriptor in the game at execv; the copies dup2 makes do not carry
    // the flag and stay open.
    const int errors = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (errors < 0) throw std::runtime_error("cannot write " + errorFile);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("cannot start the game");
    if (pid_ == 0) {
        const int devNull = ::open("/dev/null", O_RDWR);
        ::dup2(control ? toChild[0] : devNull, 0);
        ::dup2(control ? fromChild[1] : errors, 1);
        ::dup2(errors, 2);
        std::vector<char*> argv{const_cast<char*>(binary.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        // execv needs a null at the end of the list. It returns only when it fails, and the child
        // then leaves with 127 through _exit, which skips the exit handlers copied from the
        // parent.
        argv.push_back(nullptr);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(errors);
    if (control) {
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in_ = toChild[1];
        out_ = fromChild[0];
    }
    ::signal(SIGPIPE, SIG_IGN);
}

ChildGame::~ChildGame() {
    if (!exitCode_ && pid_ > 0) Kill();
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
}

void ChildGame::Post(const Json& command) {
    const std::string text = command.dump() + "\n";
    // The constructor ignores SIGPIPE, so writing to a game that has died fails here instead of
    // ending this process.
    if (in_ < 0 || ::write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("could not write to the game");
}

ChildGame::Json ChildGame::Send(const Json& command) {
    Post(command);
    const std::string answer = ReadLine();
    Json parsed = Json::parse(answer, nullptr, false);
    if (parsed.is_discarded()) throw std::runtime_error("an answer is not JSON: " + answer);
    return parsed;
}

std::string ChildGame::ReadLine() {
    for (;;) {
        // One read may bring part of a line or several lines; what follows the newline stays in
        // buffer_ for the next call.
        if (const auto nl = buffer_.find('\n'); nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        pollfd p{out_, POLLIN, 0};
        // The limit holds for each wait, so it starts again whenever some output arrives.
        if (::poll(&p, 1, 300000) <= 0) throw std::runtime_error("the game gave no answer within 300 s");
        char chunk[65536];
        const ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n <= 0) throw std::runtime_error("the game closed its output");
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

void ChildGame::Reap(int status) {
    // An exit with 3 gives 3, and an end by SIGKILL, signal 9, gives -9.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void ChildGame::Kill() {
    // Once the child is reaped, its pid may belong to another process, which must not be
    // signalled.
    if (exitCode_) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    Reap(status);
}

std::optional<int> ChildGame::Wait(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!exitCode_) {
        int status = 0;
        // Asked before the time is checked, so a limit of 0 still notices a child that has ended.
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            Reap(status);
            break;
        }
        if (std::chrono::steady_clock::now() >= end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return exitCode_;
}

int ChildGame::Finish() {
    if (in_ >= 0) {
        ::close(in_);
        // Keeps the destructor from closing the descriptor twice and makes a later Post() throw.
        in_ = -1;
    }
    int status = 0;
    if (!exitCode_) {
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        Reap(status);
    }
    return *exitCode_;
}

}  // namespace killrun
