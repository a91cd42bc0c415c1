/*
 * Builds a throwaway folder from the shipped JSON files, lets a test change, overwrite or delete
 * files in it, and deletes it in the destructor. Every change goes through `dir_`, so the shipped
 * files are only read. Edits are parsed and written back whole, while WriteText can also store
 * text that is not valid JSON.
 */
#include "support/ContentCopy.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "support/ShippedData.h"

namespace sup::test {

namespace fs = std::filesystem;

ContentCopy::ContentCopy() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running in parallel, and the counter separates copies
    // within one process.
    const fs::path dir =
        fs::temp_directory_path() /
        ("superette-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A folder left by an earlier process with the same id would otherwise mix its files into this
    // copy.
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const fs::directory_entry& entry : fs::directory_iterator(ShippedDataDir())) {
        if (entry.path().extension() == ".json")
            fs::copy_file(entry.path(), dir / entry.path().filename());
    }
    dir_ = dir.string();
}

ContentCopy::~ContentCopy() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

void ContentCopy::Edit(const std::string& file, const std::function<void(Json&)>& edit) const {
    std::ifstream in(fs::path(dir_) / file);
    std::ostringstream text;
    text << in.rdbuf();
    Json::ParseResult parsed = Json::Parse(text.str());
    if (!parsed) throw std::runtime_error(file + ": " + parsed.error);
    edit(*parsed.value);
    WriteText(file, parsed.value->DumpPretty());
}

void ContentCopy::WriteText(const std::string& file, const std::string& text) const {
    std::ofstream out(fs::path(dir_) / file, std::ios::trunc);
    out << text;
}

void ContentCopy::Remove(const std::string& file) const {
    fs::remove(fs::path(dir_) / file);
}

}  // namespace sup::test
