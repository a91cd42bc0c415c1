#pragma once
// The outcome of a file operation that has nothing to return: an empty error means it worked.

#include <string>
#include <utility>

namespace sup {

struct FileResult {
    std::string error;  // what went wrong, naming the path; empty on success

    static FileResult Ok() { return {}; }
    static FileResult Failed(std::string message) { return {std::move(message)}; }
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

}  // namespace sup
