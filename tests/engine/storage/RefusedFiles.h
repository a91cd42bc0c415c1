#pragma once
// What can stand at a file's path instead of a readable file: a folder, a FIFO, links to
// devices, a file past the read limit. Each case names the reason a read must give.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/storage/ReadWholeFile.h"

namespace sup::storage_test {

struct RefusedFile {
    const char* name;
    void (*make)(const std::string& path);
    const char* reason;  // expected in the message
};

inline void PrintTo(const RefusedFile& c, std::ostream* os) { *os << c.name; }

inline const std::vector<RefusedFile>& RefusedFiles() {
    static const std::vector<RefusedFile> cases = {
        {"Folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         "it is a folder"},
        // A read that blocked on the FIFO would wait for a writer that never comes.
        {"Fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); },
         "it is a FIFO, not a regular file"},
        {"LinkToDevZero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "it is a device, not a regular file"},
        {"LinkToDevNull", [](const std::string& p) { std::filesystem::create_symlink("/dev/null", p); },
         "it is a device, not a regular file"},
        // Sparse: past the limit on paper, no disk used.
        {"PastTheLimit",
         [](const std::string& p) {
             std::ofstream{p};
             std::filesystem::resize_file(p, kReadLimitBytes + 1);
         },
         "it is larger than 16777216 bytes"},
    };
    return cases;
}

}  // namespace sup::storage_test
