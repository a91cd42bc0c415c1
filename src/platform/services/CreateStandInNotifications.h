#pragma once
// The desktop stand-in of the local notifications: the plan and the channels are kept in
// `planFile` (written whole after every change and read back at creation); `openedFrom` is the
// intent data of the notification the app is taken to be opened from.

#include <memory>
#include <optional>
#include <string>

#include "platform/services/LocalNotifications.h"

namespace sup {

class FileStore;

inline constexpr const char* kNotificationPlanName = "notifications.json";

std::unique_ptr<LocalNotifications> CreateStandInNotifications(FileStore& files, std::string planFile,
                                                               std::optional<std::string> openedFrom);

}  // namespace sup
