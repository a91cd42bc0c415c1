#pragma once
// A bought shelf's model drops into place: every time it is switched on it jumps to its start
// position and slides to its end position.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace sup {

struct ShelfPositions {
    Vec3 shelfStartPosition;  // local positions
    Vec3 shelfEndPosition;
};

class ShelfCutscene : public Component {
  public:
    static constexpr float kDropSeconds = 0.5f;

    int shelf_Id = 0;
    ShelfPositions shelfPositions;

    void OnEnable() override;
};

}  // namespace sup
