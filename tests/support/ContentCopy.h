#pragma once
// A private copy of the shipped data folder in a temporary directory, for tests that break one
// file and load the result. The copy is removed when the fixture ends.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/storage/Json.h"

namespace sup::test {

class ContentCopy {
  public:
    ContentCopy();
    ~ContentCopy();
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    const std::string& dir() const { return dir_; }
    // Parses the copied file, lets `edit` change it, and writes it back.
    void Edit(const std::string& file, const std::function<void(Json&)>& edit) const;
    void WriteText(const std::string& file, const std::string& text) const;
    void Remove(const std::string& file) const;

  private:
    std::string dir_;
};

}  // namespace sup::test
