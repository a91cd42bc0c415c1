#pragma once
// A call after real seconds that neither the game's pause nor hiding an object holds back
// (a routine would stop with its object): the effects' pauses between tweens.

#include <functional>

namespace sup {

class World;

void CallAfterRealSeconds(World& world, float seconds, std::function<void()> call);

}  // namespace sup
