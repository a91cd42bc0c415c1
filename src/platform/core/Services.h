#pragma once
// The engine services the app plugs into a world. Each is an interface of platform/; a null
// pointer means the front end runs without that service (headless runs have no renderer).

namespace sup {

class PhysicsWorld;
class NavigationWorld;
class AudioEngine;
class Renderer;
class Preferences;
class FileStore;
struct InputState;
struct DeviceInfo;
struct StandInControls;

class Services {
public:
    PhysicsWorld* physics = nullptr;
    NavigationWorld* navigation = nullptr;
    AudioEngine* audio = nullptr;
    Renderer* renderer = nullptr;
    Preferences* preferences = nullptr;
    FileStore* files = nullptr;
    const InputState* input = nullptr;
    const DeviceInfo* device = nullptr;
    const StandInControls* standIns = nullptr;
};

}  // namespace sup
