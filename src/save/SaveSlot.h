#pragma once
// One save owner's file and marker key, reached through the world's services: the marker test
// of the save-owner pattern, whole-file reads that tell "nothing stored" from a usable file,
// and the recovery of a damaged save (kept aside as "<file>.corrupt", with a warning).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Services.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Preferences.h"
#include "save/FileHandler.h"

namespace sup {

class SaveSlot {
  public:
    // What reading the file gave: the record(s), or why there is nothing usable.
    template <class T>
    struct Loaded {
        std::optional<T> value;
        std::string problem;  // "the file is missing", a parse error, ...; empty when value is set
    };

    SaveSlot(const Services& services, std::string_view fileName, std::string_view markerKey);

    bool MarkerExists() const;
    void SetMarker();

    // Writes through FileHandler; false (already logged) when it failed or there is no store.
    template <JsonRecord T>
    bool Save(const T& record) {
        if (!files_) return ReportNoStore();
        return FileHandler(*files_).SaveToJSON(record, fileName_);
    }
    template <JsonRecord T>
    bool Save(const std::vector<T>& list) {
        if (!files_) return ReportNoStore();
        return FileHandler(*files_).SaveToJSON(list, fileName_);
    }

    template <JsonRecord T>
    Loaded<T> LoadRecord() const {
        if (!files_) return {std::nullopt, "there is no data folder"};
        auto read = FileHandler(*files_).ReadFromJSON<T>(fileName_);
        if (read.damaged()) return {std::nullopt, read.error};
        if (!read.value) return {std::nullopt, NothingStoredReason()};
        return {std::move(read.value), {}};
    }

    // "{}", an empty text and a missing file count as nothing stored; {"Items":[]} is a list.
    template <JsonRecord T>
    Loaded<std::vector<T>> LoadList() const {
        if (!files_) return {std::nullopt, "there is no data folder"};
        auto read = FileHandler(*files_).ReadListFromJSON<T>(fileName_);
        if (read.damaged()) return {std::nullopt, read.error};
        if (read.value.empty()) {
            std::string nothing = NothingStoredReason();
            if (!nothing.empty()) return {std::nullopt, std::move(nothing)};
        }
        return {std::move(read.value), {}};
    }

    // The save was unusable at creation: keeps whatever file is there aside (never overwriting
    // an earlier damaged copy) and warns, naming the kept copy and why.
    void KeepDamaged(std::string_view why);

    const std::string& fileName() const { return fileName_; }

  private:
    // Why the file holds nothing (missing, unreadable, empty or "{}"); empty when it holds text.
    std::string NothingStoredReason() const;
    bool ReportNoStore() const;

    FileStore* files_;
    Preferences* preferences_;
    std::string fileName_;
    std::string markerKey_;
};

}  // namespace sup
