#pragma once
// Preferences kept as one JSON object in "preferences.json" in the data folder, rewritten
// atomically on every change so a torn write never loses the values saved before it.

#include <mutex>
#include <string>

#include "platform/storage/FileStore.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"

namespace sup {

class JsonPreferences final : public Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";
    static constexpr const char* kDamagedSuffix = ".corrupt";

    // Reads the file once. A damaged or unreadable file is kept aside with a warning and the
    // preferences start empty; values of a kind other than int or string are dropped.
    explicit JsonPreferences(FileStore& files);

    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;
    Json Snapshot() const override;

private:
    void Load();
    void Put(std::string_view key, Json value);
    void Save() const;

    FileStore& files_;
    mutable std::mutex mutex_;  // ad callbacks may touch preferences off the main thread
    Json values_ = Json::MakeObject();
};

}  // namespace sup
