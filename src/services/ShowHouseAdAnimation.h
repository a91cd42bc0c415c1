#pragma once
// The house-ad panel's open and close animations ("ShowPanel" and "HidePanel" of the panel's
// animator); closing asks the HouseAdServerData on the same object for the next ad 1 s later.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace sup {

class GameObject;

class ShowHouseAdAnimation : public Component {
  public:
    // Real seconds: the ad shows over the paused game.
    static constexpr float kLoadNextSeconds = 1;

    Ref<GameObject> adPanel;

    void OnOpenBtnClick();
    // The close button's action.
    void OnCloseBtnClick();
    void LoadNext();
    void DisableAd();

  private:
    Routine LoadNextLater();
    RoutineHandle loadNext_;
};

}  // namespace sup
