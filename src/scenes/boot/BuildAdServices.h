#pragma once
// The ad manager, its consent wrapper and the pacing and reward handler, made with the loading
// scene and kept across scene loads (a copy made by a later load removes itself). The handler
// is connected to the manager's interstitial-closed, reward-earned and ad-closed lists.

namespace sup {

class World;
struct GameContent;

void BuildAdServices(World& world, const GameContent& content);

}  // namespace sup
