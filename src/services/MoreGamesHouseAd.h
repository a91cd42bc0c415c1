#pragma once
// The more-games panel's link to the house ad: opening the panel shows the house ad, or starts
// loading one and shows it once it is ready while the panel is still open; the panel's status
// line says what the house ad is doing meanwhile.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sup {

class Text;

class MoreGamesHouseAd : public Component {
  public:
    static constexpr const char* kNoGames = "No games to show right now.";
    static constexpr const char* kLoading = "Loading...";
    static constexpr const char* kLater = "Check back for more games.";

    Ref<Text> statusText;

    void OnEnable() override;
    void Update() override;

  private:
    bool waitingForAd_ = false;
};

}  // namespace sup
