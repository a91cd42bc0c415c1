#pragma once
// The running game with its engine services: picks the implementations (physics, navigation,
// sound, storage), loads the content, registers the scenes and boots into the loading scene.
// Front ends (window, offscreen, headless) drive it one frame at a time.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/World.h"
#include "platform/services/StandInControls.h"
#include "platform/storage/Json.h"
#include "platform/window/InputEvent.h"
#include "platform/window/InputMapping.h"
#include "content/GameContent.h"

namespace sup {

class PhysicsWorld;
class NavigationWorld;
class AnimationSystem;
class AudioEngine;
class FileStore;
class AnalyticsService;
class HttpClient;
class LocalNotifications;
class ReviewService;
class PictureStore;
class AppStore;
class Preferences;
class Services;
class MobileAdsStandIn;
struct InputState;
struct StoreLayout;
enum class AudioDeviceKind;

class GameHost {
public:
    // Null, with the reason in error, when the data folder or the content cannot be had.
    static std::unique_ptr<GameHost> Create(const AppOptions& options, AudioDeviceKind audio, std::string& error);
    ~GameHost();

    World& world() { return *world_; }
    DeviceInfo& device() { return device_; }
    StandInControls& standIns() { return standIns_; }
    MobileAdsStandIn& ads() { return *ads_; }
    InputState& input() { return *input_; }
    const GameContent& content() const { return content_; }
    Services& services() { return *services_; }
    const std::string& dataFolder() const { return dataFolder_; }
    // The pictures the game makes sprites of; a drawing front end attaches its sprite table.
    PictureStore& pictures() { return *pictures_; }
    // The content's folder of built-in pictures ("Textures/" + a base name).
    static constexpr const char* kBuiltInPicturesFolder = "Textures";
    // The service settings given with --settings (an object; empty without the option). The
    // outside-service stand-ins read their ad unit ids, addresses and test flags from it.
    const Json& serviceSettings() const { return serviceSettings_; }

    // One frame of the game: this frame's input events become the input state (and pointer
    // events reach the UI), then the world ticks.
    void Frame(float realDelta, std::span<const InputEvent> events = {});
    // Controls held by the automation protocol until changed: they replace the walk and look
    // input of the devices. Empty to give the devices back.
    void HoldMove(std::optional<Vec2> move) { heldMove_ = move; }
    void HoldLook(std::optional<Vec2> look) { heldLook_ = look; }
    InputMappingSettings& inputSettings() { return inputSettings_; }
    std::int64_t frame() const { return world_->time().frameCount; }
    // Called after every frame, however it was asked for (a window shows the autoplay's frames).
    void SetAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }

private:
    GameHost() = default;

    std::string dataFolder_;
    Json serviceSettings_ = Json::MakeObject();
    GameContent content_;
    std::unique_ptr<StoreLayout> layout_;
    DeviceInfo device_;
    StandInControls standIns_;
    std::unique_ptr<InputState> input_;
    InputMappingSettings inputSettings_;
    std::optional<Vec2> heldMove_;
    std::optional<Vec2> heldLook_;
    std::function<void()> afterFrame_;
    std::unique_ptr<FileStore> files_;
    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<HttpClient> web_;
    std::unique_ptr<LocalNotifications> notifications_;
    std::unique_ptr<ReviewService> review_;
    std::unique_ptr<PictureStore> pictures_;
    std::unique_ptr<AppStore> appStore_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<NavigationWorld> navigation_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<AudioEngine> audio_;
    std::shared_ptr<Services> services_;
    std::unique_ptr<World> world_;  // its objects release their handles first
    std::unique_ptr<MobileAdsStandIn> ads_;  // goes before the world it draws into
};

}  // namespace sup
