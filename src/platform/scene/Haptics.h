#pragma once
// A light impact pulse. Phones buzz; the desktop counts them (tests and the state read it).

namespace sup {

class World;

class Haptics {
public:
    static void LightImpact(World& world);
    static int Count(const World& world);
};

}  // namespace sup
