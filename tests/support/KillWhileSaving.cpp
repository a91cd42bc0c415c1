/*
 * Runs a writer in a forked child and kills it from the parent. The child sends one byte through a
 * pipe after its first save, so the parent counts the delay from a moment when a complete save
 * exists. The child is reaped before the result is returned, and its wait status tells a kill from
 * an exit of its own.
 */
#include "support/KillWhileSaving.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace sup::test {

namespace {

// In the child: never returns; tells the parent through the pipe once the first save is done.
[[noreturn]] void SaveForever(int from, int done, const std::function<void()>& start,
                              const std::function<void(int)>& save) {
    start();
    for (int n = from;; ++n) {
        save(n);
        if (n == from) {
            const char byte = 1;
            if (::write(done, &byte, 1) != 1) ::_exit(2);
        }
    }
}

}  // namespace

KilledWriter KillWhileSaving(int from, std::chrono::microseconds delay,
                             const std::function<void()>& start,
                             const std::function<void(int generation)>& save) {
    KilledWriter killed;
    int pipe[2];
    if (::pipe(pipe) != 0) {
        killed.failure = "no pipe to the writer";
        return killed;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipe[0]);
        ::close(pipe[1]);
        killed.failure = "the writer could not be started";
        return killed;
    }
    if (child == 0) {
        ::close(pipe[0]);
        SaveForever(from, pipe[1], start, save);
    }
    ::close(pipe[1]);
    killed.pid = child;
    char done = 0;
    // The parent has closed its own write end, so a child that dies before its first save ends
    // this read with 0 bytes instead of leaving it blocked for good.
    const bool saved = ::read(pipe[0], &done, 1) == 1;
    ::close(pipe[0]);
    if (saved) std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        killed.failure = "the writer could not be waited for";
    else if (!saved)
        killed.failure = "the writer never finished a save";
    else if (!WIFSIGNALED(status))
        killed.failure = "the writer stopped by itself";
    return killed;
}

}  // namespace sup::test
