#pragma once
// The save files' storage helper: whole JSON files by name in the persistent data folder.
//
// Writes never throw: a failure is logged as the error "101 eror : " followed by its message,
// and the old file stays whole (writes are atomic). Reads tell three cases apart:
//   - nothing stored (no file, an empty file, or exactly "{}"): no record / an empty list, no
//     error — the owner creates its defaults;
//   - a usable file: the record(s), with fields of the wrong kind left at their defaults and
//     values out of their range brought within it, each logged as a warning;
//   - a damaged file (unreadable, not JSON, not the expected shape): `error` is set and no
//     record is given, so the owner can keep the file aside (FileStore::KeepAside) and fall back
//     to its defaults instead of overwriting what may still be recovered.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/FileStore.h"
#include "platform/storage/Json.h"
#include "platform/storage/TextRead.h"
#include "save/JsonFields.h"
#include "save/JsonHelper.h"

namespace sup {

class FileHandler {
public:
    // The outcome of a read: `value` is std::optional<Record> or std::vector<Record>.
    template <class T>
    struct Read {
        T value{};
        std::string error;  // set only when the file is damaged; names the path and the problem
        FieldProblems problems;  // fields replaced by a default or brought within range (logged)
        bool damaged() const { return !error.empty(); }
    };

    explicit FileHandler(FileStore& files) : files_(&files) {}

    // Persistent data folder + "/" + filename.
    std::string GetPath(std::string_view filename) const;

    // Replaces the file at path with content. Returns whether it was written; a failure is
    // logged as "101 eror : " + message and otherwise ignored, as every caller does.
    bool WriteFile(const std::string& path, std::string_view content);

    // The whole text, empty with status Missing when there is no file, or Unreadable with the
    // reason when it exists but cannot be read.
    TextRead ReadFile(const std::string& path) const;

    // One record as compact JSON.
    template <JsonRecord T>
    bool SaveToJSON(const T& record, std::string_view filename) {
        return WriteFile(GetPath(filename), ToJson(record).Dump());
    }

    // A list as the compact {"Items":[...]} wrapper.
    template <JsonRecord T>
    bool SaveToJSON(const std::vector<T>& list, std::string_view filename) {
        return WriteFile(GetPath(filename), JsonHelper::ToJson(list));
    }

    // No record when the file is missing, empty or exactly "{}" (and when it is damaged).
    template <JsonRecord T>
    Read<std::optional<T>> ReadFromJSON(std::string_view filename) const {
        Read<std::optional<T>> result;
        const std::optional<std::string> text = ReadStoredText(filename, result.error);
        if (!text) return result;
        return FromText<std::optional<T>>(filename, *text);
    }

    // An empty list when the file is missing, empty or exactly "{}" (and when it is damaged).
    template <JsonRecord T>
    Read<std::vector<T>> ReadListFromJSON(std::string_view filename) const {
        Read<std::vector<T>> result;
        const std::optional<std::string> text = ReadStoredText(filename, result.error);
        if (!text) return result;
        return FromText<std::vector<T>>(filename, *text);
    }

    // Parses a stored text (neither empty nor "{}") of the named file as one record
    // (Data = std::optional<Record>, or the bare Record) or a list (Data = std::vector<Record>).
    template <class Data>
    Read<Data> FromText(std::string_view filename, std::string_view text) const {
        Read<Data> result;
        if constexpr (json_fields::IsVector<Data>::value) {
            using T = typename Data::value_type;
            JsonHelper::Parsed<T> parsed = JsonHelper::FromJson<T>(text);
            if (!parsed.ok()) {
                result.error = GetPath(filename) + ": " + parsed.error;
                return result;
            }
            Report(filename, parsed.problems);
            result.problems = std::move(parsed.problems);
            result.value = std::move(parsed.Items);
        } else {
            const std::optional<Json> json = RecordJson(filename, text, result.error);
            if (!json) return result;
            typename OptionalValue<Data>::type record{};
            result.problems = sup::FromJson(*json, record);
            Report(filename, result.problems);
            result.value = std::move(record);
        }
        return result;
    }

private:
    // The file's text when something is stored; nullopt when nothing is or the file is
    // unreadable (then error is set).
    std::optional<std::string> ReadStoredText(std::string_view filename, std::string& error) const;
    // The text parsed and checked to be an object; nullopt (error set) when it is not.
    std::optional<Json> RecordJson(std::string_view filename, std::string_view text,
                                   std::string& error) const;
    // Logs the fields that kept their default, naming the file.
    static void Report(std::string_view filename, const FieldProblems& problems);

    template <class T>
    struct OptionalValue {
        using type = T;
    };
    template <class T>
    struct OptionalValue<std::optional<T>> {
        using type = T;
    };

    FileStore* files_;  // a pointer, so that a handler can be stored and reassigned
};

}  // namespace sup
