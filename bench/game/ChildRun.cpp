/*
 * Forks a process for one measurement and rebuilds its figures in the parent from two sources:
 * text lines of name and value sent through a pipe, and the resource usage the kernel hands over
 * when the child is reaped. The parent drains the pipe first, then waits, then parses.
 */
#include "ChildRun.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

namespace sup::bench {

namespace {

// A pipe may accept only part of the text, so this loops on the remainder; an interrupted write is
// retried and other failures drop the rest.
void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

std::string ReadAll(int fd) {
    std::string text;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return text;
        text.append(chunk, static_cast<std::size_t>(n));
    }
}

}  // namespace

ChildFigures RunInChild(const std::function<void(ChildFigures&)>& measure) {
    ChildFigures figures;
    int pipe[2];
    if (::pipe(pipe) != 0) {
        figures.error = "no pipe";
        return figures;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        figures.error = "no child process";
        return figures;
    }
    if (child == 0) {
        ::close(pipe[0]);
        ChildFigures own;
        measure(own);
        std::ostringstream out;
        // Seventeen significant digits let a double survive the trip through text unchanged.
        out.precision(17);
        // The reader splits on whitespace, so a name must be one word, and "error" is reserved.
        for (const auto& [name, value] : own.values) out << name << ' ' << value << '\n';
        if (!own.error.empty()) out << "error " << own.error << '\n';
        WriteAll(pipe[1], out.str());
        ::close(pipe[1]);
        ::_exit(0);
    }
    ::close(pipe[1]);
    // Reading to end of file comes before waiting: a child blocked on a full pipe could never
    // exit.
    std::istringstream in(ReadAll(pipe[0]));
    ::close(pipe[0]);
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    for (std::string name; in >> name;) {
        if (name == "error") {
            std::getline(in >> std::ws, figures.error);
            continue;
        }
        in >> figures.values[name];
    }
    // Replaces a reported error too, since a crashed child's figures can't be relied on.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        figures.error = "the measuring process ended abnormally";
    // Linux gives ru_maxrss in kilobytes.
    figures.peakRssMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    figures.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    return figures;
}

}  // namespace sup::bench
