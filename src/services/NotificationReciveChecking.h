#pragma once
// Notes when the game was opened from a reminder, and tells whoever subscribed.

#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace sup {

class NotificationReciveChecking : public Component {
  public:
    using Callback = std::function<void(const std::string& data)>;

    static constexpr const char* kOpenedGameThroughNotification = "OpenedGameThroughNotification";

    // Subscribers receive the opening reminder's data. Returns the id to unsubscribe with.
    static int SubscribeNotificationReciveCheckingCallBack(Callback callback);
    static void UnsubscribeNotificationReciveCheckingCallBack(int id);

    // Clears every reminder, then reads the one the app was opened from, if any.
    void CheckForTrigger();
};

}  // namespace sup
