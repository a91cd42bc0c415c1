#pragma once
// What reading a whole text file gives: its text, or that it is missing, or why it is unreadable.

#include <string>

namespace sup {

struct TextRead {
    enum class Status { Ok, Missing, Unreadable };

    Status status = Status::Missing;
    std::string text;    // the whole file when Ok; empty otherwise
    std::string error;   // set when Unreadable, naming the path
    std::string reason;  // the same without the path, e.g. "it is a folder"

    bool ok() const { return status == Status::Ok; }
    bool missing() const { return status == Status::Missing; }
    bool unreadable() const { return status == Status::Unreadable; }
};

}  // namespace sup
