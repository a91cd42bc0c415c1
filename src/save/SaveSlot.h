#pragma once
// One save owner's file and marker key, reached through the world's services, and the start-up
// every owner runs: the marker decides between reading the file and a first run; a damaged save
// is kept aside (as "<file>.corrupt", with a warning) before the owner's defaults replace it.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Services.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Preferences.h"
#include "save/FileHandler.h"

namespace sup {

class SaveSlot {
  public:
    // What reading a file gave: its record(s), or why there is nothing usable. Data is one record
    // or a std::vector of records.
    template <class Data>
    struct Loaded {
        std::optional<Data> value;
        std::string problem;   // "the file is missing", a parse error, ...; empty when value is set
        bool present = false;  // there is a file (perhaps empty or damaged) to keep aside
    };

    // What the start-up read: the file's records when the owner is to take them.
    template <class Data>
    struct Opened {
        std::optional<Data> records;  // none: the owner started from its defaults and wrote them
        bool write = false;           // the owner writes the file once it has taken the records
    };

    SaveSlot() = default;  // no store: loads give nothing, saves fail with a logged error
    SaveSlot(const Services& services, std::string_view fileName, std::string_view markerKey);

    // The save-owner start-up. With the marker, the file's records for the owner to take. Without
    // it, or when the file gives nothing usable (kept aside first), the marker is set and the
    // owner starts from its defaults: populate(), then write().
    template <class Data, class Populate, class Write>
    Opened<Data> Open(Populate&& populate, Write&& write) {
        Opened<Data> opened;
        if (!MarkerExists()) {
            SetMarker();
        } else if (Loaded<Data> loaded = Load<Data>(fileName_); !loaded.value) {
            KeepDamaged(loaded.problem, loaded.present);
        } else {
            opened.records = std::move(loaded.value);
            return opened;
        }
        populate();
        write();
        return opened;
    }

    // "{}", an empty text and a missing file count as nothing stored; {"Items":[]} is a list.
    template <class Data>
    Loaded<Data> Load(std::string_view fileName) const {
        if (!files_) return {std::nullopt, "there is no data folder", false};
        const TextRead read = files_->ReadFile(files_->GetPath(fileName));
        if (read.missing()) return {std::nullopt, "the file is missing", false};
        if (read.unreadable()) return {std::nullopt, read.error, true};
        if (read.text.empty()) return {std::nullopt, "the file is empty", true};
        if (read.text == "{}") return {std::nullopt, "the file holds no record (\"{}\")", true};
        auto parsed = files_->FromText<Data>(fileName, read.text);
        if (parsed.damaged()) return {std::nullopt, std::move(parsed.error), true};
        return {std::move(parsed.value), {}, true};
    }

    // Replaces `into` with the named file's record(s); false, `into` unchanged and a warning
    // naming what was kept, when the file gives none (a read-back after a failed write).
    template <class Data>
    bool Reload(std::string_view fileName, Data& into, std::string_view kept) const {
        Loaded<Data> loaded = Load<Data>(fileName);
        if (!loaded.value) {
            ReportNotReloaded(fileName, loaded.problem, kept);
            return false;
        }
        into = std::move(*loaded.value);
        return true;
    }

    // Writes through FileHandler; false (already logged) when it failed or there is no store.
    template <class Data>
    bool Save(const Data& data, std::string_view fileName) {
        if (!files_) return ReportNoStore(fileName);
        return files_->SaveToJSON(data, fileName);
    }

    const std::string& fileName() const { return fileName_; }

  private:
    bool MarkerExists() const;
    void SetMarker();
    // Keeps whatever file is there aside (never overwriting an earlier damaged copy) and warns,
    // naming the kept copy and why.
    void KeepDamaged(std::string_view why, bool present);
    static void ReportNotReloaded(std::string_view fileName, std::string_view problem,
                                  std::string_view kept);
    static bool ReportNoStore(std::string_view fileName);

    std::optional<FileHandler> files_;
    FileStore* store_ = nullptr;
    Preferences* preferences_ = nullptr;
    std::string fileName_;
    std::string markerKey_;
};

}  // namespace sup
