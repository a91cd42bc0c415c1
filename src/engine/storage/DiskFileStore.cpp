#include "engine/storage/DiskFileStore.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/storage/FileDescriptor.h"
#include "platform/core/Log.h"
#include "platform/storage/CreateDiskFileStore.h"
#include "platform/storage/ReadWholeFile.h"

namespace sup {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string Failure(std::string_view what, const std::string& path, int error) {
    return std::string(what) + " " + path + ": " + Reason(error);
}

std::string Failure(std::string_view what, const std::string& path, const std::error_code& ec) {
    return std::string(what) + " " + path + ": " + ec.message();
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Writes every byte, going on after partial writes and interruptions.
int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int SyncFile(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// The text and the size of a file on disk; its times and other metadata may follow later.
int SyncData(int fd) {
    while (::fdatasync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// Flushes a folder's entries, so a rename in it survives a power cut. Some file systems cannot
// sync a folder (EINVAL); the rename itself has happened, so that is only worth a warning.
void SyncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const int error = fd.valid() ? SyncFile(fd.get()) : errno;
    if (error != 0 && error != EINVAL)
        log::Warning(Failure("could not flush folder", folder.string(), error));
}

fs::path FolderOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

}  // namespace

std::unique_ptr<FileStore> CreateDiskFileStore(std::string dataFolder) {
    return std::make_unique<DiskFileStore>(std::move(dataFolder));
}

DiskFileStore::DiskFileStore(std::string dataFolder)
    : dataFolder_(std::move(dataFolder)),
      flusher_([](const std::string& folder) { SyncFolder(folder); }) {
    while (dataFolder_.size() > 1 && dataFolder_.back() == '/') dataFolder_.pop_back();
    RemoveStaleTemporaries();
}

std::string DiskFileStore::TemporaryName(const std::string& fileName, long processId,
                                         unsigned counter) {
    return "." + fileName + std::string(kTemporaryMark) + std::to_string(processId) + "-" +
           std::to_string(counter);
}

bool DiskFileStore::IsTemporaryName(const std::string& name, long* processId) {
    if (name.size() < 2 || name.front() != '.') return false;
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark < 2) return false;
    const std::string_view tail = std::string_view(name).substr(mark + kTemporaryMark.size());
    const std::size_t dash = tail.find('-');
    if (dash == std::string_view::npos) return false;
    const std::string_view pid = tail.substr(0, dash);
    if (!AllDigits(pid) || !AllDigits(tail.substr(dash + 1)) || pid.size() > 18) return false;
    if (processId) *processId = std::stol(std::string(pid));
    return true;
}

std::string DiskFileStore::Resolve(const std::string& path) const {
    if (!path.empty() && path.front() == '/') return path;
    return dataFolder_ + "/" + path;
}

void DiskFileStore::RemoveStaleTemporaries() const {
    std::error_code ec;
    fs::directory_iterator it(dataFolder_, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        long writer = 0;
        if (!IsTemporaryName(it->path().filename().string(), &writer)) continue;
        if (writer == static_cast<long>(::getpid())) continue;
        // Only a dead writer's file is stale; a live one may be mid-write.
        if (::kill(static_cast<pid_t>(writer), 0) == 0 || errno != ESRCH) continue;
        std::error_code removeError;
        fs::remove(it->path(), removeError);
    }
}

TextRead DiskFileStore::ReadText(const std::string& path) const {
    return ReadWholeFile(Resolve(path));
}

FileResult DiskFileStore::WriteTextAtomic(const std::string& path, std::string_view text) {
    const fs::path target(Resolve(path));
    const fs::path folder = FolderOf(target);
    const std::string fileName = target.filename().string();
    if (fileName.empty() || fileName == "." || fileName == "..")
        return FileResult::Failed("cannot write " + target.string() + ": no file name");
    std::error_code ec;
    if (fs::is_directory(target, ec))
        return FileResult::Failed("cannot write " + target.string() + ": it is a folder");
    if (!fs::is_directory(folder, ec))
        return FileResult::Failed("cannot write " + target.string() + ": folder " +
                                  folder.string() + " does not exist");

    std::string temporary;
    FileDescriptor fd;
    for (int attempt = 0; attempt < 100 && !fd.valid(); ++attempt) {
        temporary = (folder / TemporaryName(fileName, ::getpid(), writeCounter_++)).string();
        fd = FileDescriptor(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fd.valid() && errno != EEXIST) break;
    }
    if (!fd.valid()) return FileResult::Failed(Failure("cannot create", temporary, errno));

    const auto abandon = [&](std::string message) {
        fd.Close();
        ::unlink(temporary.c_str());
        return FileResult::Failed(std::move(message));
    };
    if (const int error = WriteAll(fd.get(), text))
        return abandon(Failure("cannot write", temporary, error));
    if (const int error = SyncData(fd.get()))
        return abandon(Failure("cannot flush", temporary, error));
    if (fd.Close() != 0) return abandon(Failure("cannot close", temporary, errno));
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return abandon(Failure("cannot replace", target.string(), errno));
    // The text is on disk before the rename, so a power cut leaves a whole file, old or new;
    // recording the rename is left to the flusher, which the save does not wait for.
    flusher_.Request(folder.string());
    return FileResult::Ok();
}

bool DiskFileStore::Exists(const std::string& path) const {
    std::error_code ec;
    return fs::exists(fs::symlink_status(Resolve(path), ec));
}

FileResult DiskFileStore::Rename(const std::string& from, const std::string& to) {
    const fs::path source(Resolve(from));
    const fs::path target(Resolve(to));
    std::error_code ec;
    fs::rename(source, target, ec);
    if (ec)
        return FileResult::Failed("cannot move " + source.string() + " to " + target.string() +
                                  ": " + ec.message());
    SyncFolder(FolderOf(target));
    if (FolderOf(source) != FolderOf(target)) SyncFolder(FolderOf(source));
    return FileResult::Ok();
}

FileResult DiskFileStore::Remove(const std::string& path) {
    const std::string full = Resolve(path);
    std::error_code ec;
    fs::remove(full, ec);
    if (ec) return FileResult::Failed(Failure("cannot remove", full, ec));
    return FileResult::Ok();
}

FileResult DiskFileStore::CreateDirectories(const std::string& path) {
    const std::string full = Resolve(path);
    std::error_code ec;
    fs::create_directories(full, ec);
    if (ec) return FileResult::Failed(Failure("cannot create folder", full, ec));
    if (!fs::is_directory(full, ec))
        return FileResult::Failed("cannot create folder " + full + ": a file is in the way");
    return FileResult::Ok();
}

}  // namespace sup
