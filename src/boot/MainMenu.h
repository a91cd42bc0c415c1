#pragma once
// The boot screen of the loading scene: a 4 s loading bar, the analytics start at 3 s and the
// gameplay scene at 4 s.

#include <string>

#include "boot/Loading.h"
#include "common/Analytics.h"
#include "common/InterfaceRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sup {

class MainMenu : public Component {
  public:
    static inline Ref<MainMenu> Instance;

    static constexpr float kLoadingSeconds = 4;
    static constexpr float kAnalyticsStartSeconds = 3;
    static constexpr int kGamePlayScene = 1;
    static constexpr float kIconTravel = 1200;  // UI units

    InterfaceRef<Analytics> fireBaseManager;  // the analytics reporter
    Loading loadingView;

    // The percentage label's text for a count: the number, a space, "%" and a space.
    static std::string PercentageText(int percent);

    void Awake() override;
    void Start() override;

  private:
    void StartLoadingTweens();
};

}  // namespace sup
