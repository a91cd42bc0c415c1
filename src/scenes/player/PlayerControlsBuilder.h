#pragma once
// Builds the on-screen controls of the player: the walk stick at the bottom left in the
// joystick panel, the look area over the right part of the screen, and the input controller
// that feeds the player's input state from them.

#include "scenes/player/PlayerObjects.h"

namespace sup {

class World;

// Under `canvas` when given, else on a canvas of their own drawn below every other screen.
PlayerControls BuildPlayerControls(World& world, const PlayerObjects& player,
                                   GameObject* canvas = nullptr);

}  // namespace sup
