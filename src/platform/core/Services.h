#pragma once
// The engine services the app plugs into a world. Each is an interface of platform/; a null
// pointer means the world runs without that service.

namespace sup {

class PhysicsWorld;
class NavigationWorld;
class AnimationSystem;
class AudioEngine;
class Preferences;
class FileStore;
struct InputState;
struct DeviceInfo;
struct StandInControls;
class MobileAds;
class AnalyticsService;
class HttpClient;
class LocalNotifications;
class ReviewService;
class PictureService;
class AppStore;

class Services {
public:
    PhysicsWorld* physics = nullptr;
    NavigationWorld* navigation = nullptr;
    AnimationSystem* animation = nullptr;  // without it each animator poses in its LateUpdate
    AudioEngine* audio = nullptr;
    Preferences* preferences = nullptr;
    FileStore* files = nullptr;
    const InputState* input = nullptr;
    const DeviceInfo* device = nullptr;
    const StandInControls* standIns = nullptr;
    MobileAds* ads = nullptr;  // the ads service and its consent service
    AnalyticsService* analytics = nullptr;
    HttpClient* web = nullptr;
    LocalNotifications* notifications = nullptr;
    ReviewService* review = nullptr;
    PictureService* pictures = nullptr;  // decoding, built-in pictures, sprites from pictures
    AppStore* appStore = nullptr;        // installed apps, store pages
};

}  // namespace sup
