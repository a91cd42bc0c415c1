#pragma once
// Protocol commands that act as the player would: walk to a place, face something, drag a
// product with a finger. They steer the same joystick, look and pointer input a person uses.

namespace sup {

class ControlSession;
class GameHost;

void RegisterPlayerCommands(ControlSession& session, GameHost& host);

}  // namespace sup
