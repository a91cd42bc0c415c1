#pragma once
// Stored preferences: integer and string values by key that outlive the process. Keys keep the
// order they were first set in. Reading a key as the other kind gives the default.

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Json.h"

namespace sup {

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    virtual std::vector<std::string> Keys() const = 0;
    // Every key and value as one object, in key order (for the automation state).
    virtual Json Snapshot() const = 0;
};

}  // namespace sup
