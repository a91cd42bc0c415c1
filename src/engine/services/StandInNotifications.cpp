/*
 * Keeps the plan of local notifications in memory and in a JSON file, without showing anything.
 * The constructor loads the planned notifications, and each change to the plan or the channels
 * rewrites the whole file through Save. Queries are answered from memory, so they stay correct for
 * this run even when a write fails.
 */
#include <chrono>
#include <utility>

#include "platform/core/Log.h"
#include "platform/services/CreateStandInNotifications.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Json.h"

namespace sup {
namespace {

// A missing key or a value of another type gives an empty string, so one bad field does not cost
// the whole record.
std::string Text(const Json& record, std::string_view key) {
    const Json* value = record.Find(key);
    const std::string* text = value ? value->AsString() : nullptr;
    return text ? *text : std::string{};
}

// Like Text, but falls back to 0.
std::int64_t Number(const Json& record, std::string_view key) {
    const Json* value = record.Find(key);
    const std::optional<std::int64_t> n = value ? value->AsInt() : std::nullopt;
    return n ? *n : 0;
}

class StandInNotifications final : public LocalNotifications {
public:
    StandInNotifications(FileStore& files, std::string planFile, std::optional<std::string> openedFrom)
        : files_(files), planFile_(std::move(planFile)), openedFrom_(std::move(openedFrom)) {
        Load();
    }

    void RegisterChannel(const NotificationChannel& channel) override {
        // Registering an id again replaces the channel in place, so ids stay unique and keep their
        // first position.
        for (NotificationChannel& known : channels_)
            if (known.id == channel.id) {
                known = channel;
                Save();
                return;
            }
        channels_.push_back(channel);
        Save();
    }
    void Send(const PlannedNotification& notification) override {
        // Nothing is merged: the same notification sent twice is planned twice.
        planned_.push_back(notification);
        Save();
    }
    // Nothing is ever shown on a desktop, so only the plan has anything to cancel.
    void CancelAllDisplayed() override {}
    void CancelAllScheduled() override {
        // Channels stay registered; only the plan is emptied.
        planned_.clear();
        Save();
    }
    void CancelAll() override { CancelAllScheduled(); }
    std::optional<std::string> LastOpenedIntentData() const override { return openedFrom_; }
    std::int64_t Now() const override {
        // Whole seconds since the Unix epoch, from the wall clock, so it can jump when the system
        // time is changed.
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    std::vector<PlannedNotification> Planned() const override { return planned_; }
    std::vector<NotificationChannel> Channels() const override { return channels_; }

private:
    // Restores only the planned list; channels_ starts empty and is filled by RegisterChannel.
    void Load() {
        const TextRead read = files_.ReadText(planFile_);
        // No file yet is the normal first run and deserves no warning.
        if (read.missing()) return;
        // A failed read becomes an empty parse result, so it ends in the same warning as broken
        // JSON or a missing list.
        const Json::ParseResult parsed = read.ok() ? Json::Parse(read.text) : Json::ParseResult{};
        const Json* list = parsed ? parsed.value->Find("planned") : nullptr;
        if (!list || !list->AsArray()) {
            log::Warning("Notifications: the plan in " + planFile_ + " is unreadable and starts empty");
            return;
        }
        for (const Json& record : *list->AsArray()) {
            // Entries that are not objects are skipped. An object holding only a title of Hi is
            // kept, with its other texts empty and fireTime and badge 0.
            if (!record.IsObject()) continue;
            planned_.push_back({Text(record, "channelId"), Text(record, "title"), Text(record, "text"),
                                Number(record, "fireTime"), static_cast<int>(Number(record, "badge")),
                                Text(record, "intentData")});
        }
    }

    // The keys must match those in Load, or the fields come back empty or 0 on the next start.
    void Save() {
        Json::Array list;
        for (const PlannedNotification& n : planned_) {
            Json record = Json::MakeObject();
            record.Set("channelId", Json(n.channelId));
            record.Set("title", Json(n.title));
            record.Set("text", Json(n.text));
            record.Set("fireTime", Json(n.fireTime));
            record.Set("badge", Json(static_cast<std::int64_t>(n.badge)));
            record.Set("intentData", Json(n.intentData));
            list.push_back(std::move(record));
        }
        Json::Array channels;
        for (const NotificationChannel& c : channels_) {
            Json record = Json::MakeObject();
            record.Set("id", Json(c.id));
            record.Set("name", Json(c.name));
            record.Set("description", Json(c.description));
            record.Set("importance", Json(static_cast<std::int64_t>(c.importance)));
            channels.push_back(std::move(record));
        }
        Json plan = Json::MakeObject();
        plan.Set("channels", Json(std::move(channels)));
        plan.Set("planned", Json(std::move(list)));
        // A failure is only logged. The lists in memory are untouched, so the next change tries to
        // write everything again.
        if (const FileResult written = files_.WriteTextAtomic(planFile_, plan.DumpPretty()); !written)
            log::Error("Notifications: cannot keep the plan: " + written.error);
    }

    // Held by reference, so the store must outlive this object.
    FileStore& files_;
    const std::string planFile_;
    const std::optional<std::string> openedFrom_;
    std::vector<NotificationChannel> channels_;
    std::vector<PlannedNotification> planned_;
};

}  // namespace

std::unique_ptr<LocalNotifications> CreateStandInNotifications(FileStore& files, std::string planFile,
                                                               std::optional<std::string> openedFrom) {
    return std::make_unique<StandInNotifications>(files, std::move(planFile), std::move(openedFrom));
}

}  // namespace sup
