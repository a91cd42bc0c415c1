#include "platform/storage/ReadWholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/storage/FileDescriptor.h"

namespace sup {

namespace {

TextRead Refused(const std::string& path, std::string reason) {
    TextRead result;
    result.status = TextRead::Status::Unreadable;
    result.error = "cannot read " + path + ": " + reason;
    result.reason = std::move(reason);
    return result;
}

TextRead Failed(const std::string& path, int error) {
    return Refused(path, std::error_code(error, std::generic_category()).message());
}

// Why what stands at the path is not a file to read, or empty when it is a regular file.
std::string WrongKind(const struct stat& info, std::size_t maxBytes) {
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (S_ISFIFO(info.st_mode)) return "it is a FIFO, not a regular file";
    if (S_ISSOCK(info.st_mode)) return "it is a socket, not a regular file";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "it is a device, not a regular file";
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    if (info.st_size > 0 && static_cast<std::size_t>(info.st_size) > maxBytes)
        return "it is larger than " + std::to_string(maxBytes) + " bytes";
    return {};
}

}  // namespace

TextRead ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    // Looked at before opening: opening a device can have effects of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {};  // Missing
        return Failed(path, error);
    }
    if (std::string wrong = WrongKind(info, maxBytes); !wrong.empty())
        return Refused(path, std::move(wrong));

    // Non-blocking, and checked again on the open file: it may have been swapped meanwhile.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {};
        return Failed(path, error);
    }
    if (::fstat(fd.get(), &info) != 0) return Failed(path, errno);
    if (std::string wrong = WrongKind(info, maxBytes); !wrong.empty())
        return Refused(path, std::move(wrong));

    TextRead result;
    if (info.st_size > 0) result.text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failed(path, errno);
        }
        // A file that grows while it is read stops at the limit too.
        if (static_cast<std::size_t>(got) > maxBytes - result.text.size())
            return Refused(path, "it is larger than " + std::to_string(maxBytes) + " bytes");
        result.text.append(buffer, static_cast<std::size_t>(got));
    }
    result.status = TextRead::Status::Ok;
    return result;
}

}  // namespace sup
