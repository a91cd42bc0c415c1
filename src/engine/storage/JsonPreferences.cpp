#include "engine/storage/JsonPreferences.h"

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"
#include "platform/storage/CreateJsonPreferences.h"

namespace sup {

std::unique_ptr<Preferences> CreateJsonPreferences(FileStore& files) {
    return std::make_unique<JsonPreferences>(files);
}

JsonPreferences::JsonPreferences(FileStore& files) : files_(files) { Load(); }

void JsonPreferences::Load() {
    const TextRead read = files_.ReadText(kFileName);
    if (read.missing()) return;

    std::string problem = read.error;
    if (read.ok()) {
        Json::ParseResult parsed = Json::Parse(read.text);
        if (!parsed)
            problem = parsed.error;
        else if (!parsed.value->IsObject())
            problem = "it does not hold an object";
        else
            values_ = std::move(*parsed.value);
    }
    if (!problem.empty()) {
        std::string keptAs;
        const FileResult kept = files_.KeepAside(kFileName, kDamagedSuffix, &keptAs);
        log::Warning(std::string(kFileName) + " is damaged (" + problem + "); " +
                     (kept ? "kept aside as " + keptAs : "could not keep it aside: " + kept.error) +
                     "; starting with no preferences");
        return;
    }

    Json::Object& members = *values_.AsObject();
    const auto unusable = [](const Json::Member& member) {
        const Json& value = member.second;
        if (value.IsString()) return false;
        if (!value.IsInt()) return true;
        const std::int64_t n = *value.AsInt();
        return n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max();
    };
    for (const Json::Member& member : members)
        if (unusable(member))
            log::Warning(std::string(kFileName) + ": dropped \"" + member.first +
                         "\", which is neither an int nor a string");
    members.erase(std::remove_if(members.begin(), members.end(), unusable), members.end());
}

int JsonPreferences::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    const Json* value = values_.Find(key);
    if (!value || !value->IsInt()) return defaultValue;
    return static_cast<int>(*value->AsInt());
}

void JsonPreferences::SetInt(std::string_view key, int value) { Put(key, Json(value)); }

std::string JsonPreferences::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    const Json* value = values_.Find(key);
    if (!value || !value->IsString()) return std::string(defaultValue);
    return *value->AsString();
}

void JsonPreferences::SetString(std::string_view key, std::string_view value) {
    Put(key, Json(value));
}

bool JsonPreferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.Find(key) != nullptr;
}

void JsonPreferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    Json::Object& members = *values_.AsObject();
    const auto found = std::find_if(members.begin(), members.end(),
                                    [&](const Json::Member& m) { return m.first == key; });
    if (found == members.end()) return;
    members.erase(found);
    Save();
}

void JsonPreferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (values_.Size() == 0) return;
    values_ = Json::MakeObject();
    Save();
}

std::vector<std::string> JsonPreferences::Keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    for (const Json::Member& member : *values_.AsObject()) keys.push_back(member.first);
    return keys;
}

Json JsonPreferences::Snapshot() const {
    std::lock_guard lock(mutex_);
    return values_;
}

void JsonPreferences::Put(std::string_view key, Json value) {
    std::lock_guard lock(mutex_);
    if (const Json* old = values_.Find(key); old && *old == value) return;
    values_.Set(key, std::move(value));
    Save();
}

void JsonPreferences::Save() const {
    const FileResult written = files_.WriteTextAtomic(kFileName, values_.DumpPretty());
    if (!written)
        log::Error("could not save preferences (the values stay for this run): " + written.error);
}

}  // namespace sup
