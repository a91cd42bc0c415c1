#pragma once
// One save owner's file and marker key, reached through the world's services, and the start-up
// every owner runs. A file that reads is the player's progress, with its marker or without it
// (lost preferences); one that needed fields replaced is copied aside before it is rewritten;
// a damaged one is kept aside. Kept files are "<file>.corrupt" (".1", ".2"... when taken), each
// with a warning.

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
        FieldProblems fields;  // with a value: the fields that had to be replaced
        std::string text;      // with a value: the text it was read from
    };

    // What the start-up read: the file's records when the owner is to take them.
    template <class Data>
    struct Opened {
        std::optional<Data> records;  // none: the owner started from its defaults and wrote them
        bool write = false;           // the owner writes the file once it has taken the records
        bool restored = false;        // the records were read though the marker was missing
    };

    SaveSlot() = default;  // no store: loads give nothing, saves fail with a logged error
    SaveSlot(const Services& services, std::string_view fileName, std::string_view markerKey);

    // The save-owner start-up. A file that reads gives its records for the owner to take (its
    // marker restored when the preferences lost it; `write` when fields were replaced, after a
    // copy was kept). A missing file is a first run, and a damaged one is kept aside first: the
    // marker is set and the owner starts from its defaults, populate() then write().
    template <class Data, class Populate, class Write>
    Opened<Data> Open(Populate&& populate, Write&& write) {
        Opened<Data> opened;
        const bool marked = MarkerExists();
        Loaded<Data> loaded = Load<Data>(fileName_);
        if (!marked) SetMarker(loaded.value.has_value());
        if (loaded.value) {
            opened.restored = !marked;
            opened.write = !loaded.fields.empty() && KeepCopy(loaded.text, loaded.fields.size());
            opened.records = std::move(loaded.value);
            return opened;
        }
        if (marked || loaded.present) KeepDamaged(loaded.problem, loaded.present);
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
        return {std::move(parsed.value), {}, true, std::move(parsed.problems), read.text};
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
    // Sets the marker; `restored` when a file that reads was there without it.
    void SetMarker(bool restored);
    // Writes a copy of a file whose fields had to be replaced, before it is rewritten; false
    // (with a warning) when no copy could be kept, so the file is left as it is.
    bool KeepCopy(const std::string& text, std::size_t replaced);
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
