#pragma once
// Walking: the base of every walking state. It owns the arrival test and the arrival step, and
// the parts of a leg every walking state shares (the guard, sending the agent off).

#include "customers/states/Grounded.h"

namespace sup {

class Moving : public Grounded {
  public:
    explicit Moving(MovementSM& stateMachine) : Grounded("Moving", stateMachine) {}

    // While the path is still being computed the remaining distance is the straight distance
    // from actualPosition to the path's end; otherwise the agent's own.
    static bool DestinationReached(const NavigationAgent& agent, Vec3 actualPosition);

    // The arrival step: back to Idle, agent stopped.
    void UpdateLogic() override;

  protected:
    // The guard of a leg: with wrap, an index past the route restarts at 0; then false when the
    // index is past the route or the leg has already started.
    bool MayStartLeg(bool wrap, bool legFlag) const;
    // Enables the agent and clears its stopped mark; with levelUpStop it stands still again at
    // once while the level-completion overlay is up.
    void StartAgent(bool levelUpStop) const;
    // Sends the agent to the point and remembers it as the current destination.
    void SendAgentTo(const Ref<GameObject>& point) const;
    // The route point being walked to, or none when it is gone or the index is off the route.
    GameObject* TargetPoint() const;
    // The arrival test toward the route point being walked to.
    bool ArrivedAtTarget() const;
    // The walking pose; a shopper also walks with its cart and the usual stopping distance.
    void WalkWithCart() const;
    // The idle-with-cart pose, both cart walks off.
    void StandWithCart() const;
};

}  // namespace sup
