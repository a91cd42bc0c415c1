#pragma once

namespace sup {

class World;

// The reminders and the review prompt, on objects kept across scene loads.
void BuildPlatformServices(World& world);

}  // namespace sup
