#pragma once
// The platform the game believes it runs on; only Android is ever set.

namespace sup {

enum class DeviceCurrentPlatform { Android = 0, IOS = 1, Others = 2 };

}  // namespace sup
