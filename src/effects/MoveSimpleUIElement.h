#pragma once
// A flying cash or XP label (or icon) that removes itself: shown, it is destroyed delay + 1.75 s
// later; a started flight moves it to a point after the delay, showing the amount signed.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

namespace sup {

class MoveSimpleUIElement : public Component {
  public:
    static constexpr float kLifeAfterDelay = 1.75f;
    static constexpr float kFlightSeconds = 1;

    float delay = 0;
    Ref<Text> CashText;

    // endPosition in world space.
    void StartMoveCashImageTween(Vec3 endPosition, int amount);
    void StartMoveCashTextTween(Vec3 endPosition, int amount);
    void StartMoveXPImageTween(Vec3 endPosition, int amount);
    void StartMoveXPTextTween(Vec3 endPosition, int amount);

    // "+25" for 25; "0" and "-3" as they are.
    static std::string SignedAmount(int amount);

    void OnEnable() override;

  private:
    void ShowAmount(int amount);
    Routine FlyAfterDelay(Vec3 endPosition, bool destroyOnArrival);
};

}  // namespace sup
