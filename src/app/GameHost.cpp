/*
 * Builds the whole game from the options and drives it one frame at a time. Create reads and
 * checks all its input files first, then makes the backends, lists them in a shared Services
 * object, and last makes the world and loads its first scene. Services holds plain pointers to
 * objects the host owns, so the world that uses them has to go before the backends do, which the
 * destructor sees to. Frame maps the input, reports focus changes, feeds the UI and then ticks the
 * world, in that order.
 */
#include "app/GameHost.h"

#include "app/ServiceSettings.h"
#include "app/WebSettings.h"

#include "engine/audio/OpenAlAudioEngine.h"
#include "assets/sounds/BuiltInClips.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/nav/CreateDetourNavigationWorld.h"
#include "platform/physics/CreateBulletPhysicsWorld.h"
#include "platform/scene/NavigationAgent.h"
#include "platform/scene/Physics.h"
#include "platform/services/MobileAdsStandIn.h"
#include "platform/services/CreateStandInAnalytics.h"
#include "platform/web/CreateCurlHttpClient.h"
#include "platform/services/CreateStandInNotifications.h"
#include "platform/services/CreateStandInReview.h"
#include "platform/services/CreateStandInAppStore.h"
#include "platform/web/CreatePictureService.h"
#include "platform/storage/CreateDiskFileStore.h"
#include "platform/storage/CreateJsonPreferences.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ReadWholeFile.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/InputState.h"
#include "scenes/GameScenes.h"
#include "content/LoadGameContent.h"
#include "scenes/store/StoreLayout.h"
#include "scenes/store/StoreLayoutChecks.h"

namespace sup {

// Returns null with `error` filled on the first failure. The half-built host is then destroyed, so
// the destructor has to cope with members that were not made yet.
std::unique_ptr<GameHost> GameHost::Create(const AppOptions& options, AudioDeviceKind audio, std::string& error) {
    std::unique_ptr<GameHost> host(new GameHost());

    const ResolvedDataFolder folder = ResolveDataFolder(options.dataDir);
    if (!folder.ok()) {
        error = "No data folder: " + folder.error;
        return nullptr;
    }
    host->dataFolder_ = *folder.value;

    // Without a settings file serviceSettings_ keeps its initial value and the settings steps
    // below still run on it.
    if (options.settingsFile) {
        const TextRead read = ReadWholeFile(*options.settingsFile);
        if (!read.ok()) {
            error = "Cannot read the settings file " + *options.settingsFile + ": " +
                    (read.missing() ? std::string("there is no such file") : read.reason);
            return nullptr;
        }
        Json::ParseResult parsed = Json::Parse(read.text);
        if (!parsed) {
            error = "The settings file " + *options.settingsFile + " is not valid JSON: " + parsed.error;
            return nullptr;
        }
        // Valid JSON such as a bare list or number is refused here, because the settings are
        // looked up by key.
        if (!parsed.value->IsObject()) {
            error = "The settings file " + *options.settingsFile + " must hold one JSON object";
            return nullptr;
        }
        host->serviceSettings_ = std::move(*parsed.value);
    }

    ContentLoadResult content = LoadGameContent(options.contentDir);
    if (!content) {
        error = "The store content in " + options.contentDir + " is not valid:\n" + content.Message();
        return nullptr;
    }
    // Moved into the host before the layout is loaded, because the fit check and the settings
    // below work on the host's copy.
    host->content_ = std::move(*content.content);

    StoreLayoutLoadResult layout = LoadStoreLayout(options.contentDir);
    if (!layout) {
        error = "The store layout in " + options.contentDir + " is not valid:\n" + layout.Message();
        return nullptr;
    }
    // Content and layout can each be valid alone and still disagree, so they are compared once
    // both are loaded.
    const ContentErrors fit = CheckLayoutAgainstContent(*layout.layout, host->content_);
    if (!fit.empty()) {
        error = "The store layout does not fit the content:\n" + JoinMessages(fit);
        return nullptr;
    }
    host->layout_ = std::make_unique<StoreLayout>(std::move(*layout.layout));

    std::string settingsError;
    // The second call is skipped when the first fails, so settingsError keeps the message of the
    // step that went wrong.
    if (!ApplyServiceSettings(host->serviceSettings_, host->content_.adService, host->standIns_, settingsError) ||
        !ReadWebSettings(host->serviceSettings_, host->content_.web, settingsError)) {
        error = "The settings file " + options.settingsFile.value_or("") + " is not valid: " + settingsError;
        return nullptr;
    }

    host->device_.screenWidth = options.screenWidth;
    // A copy, taken after the settings were applied to standIns_; a later change there does not
    // reach device_ by itself.
    host->device_.networkReachable = host->standIns_.networkReachable;
    host->device_.screenHeight = options.screenHeight;
    host->input_ = std::make_unique<InputState>();
    // Made before the preferences and the notifications, which both work through this store.
    host->files_ = CreateDiskFileStore(*folder.value);
    host->preferences_ = CreateJsonPreferences(*host->files_);
    host->physics_ = CreateBulletPhysicsWorld();
    host->navigation_ = CreateDetourNavigationWorld();
    host->audio_ = CreateOpenAlAudioEngine(audio);
    // Where nothing is heard, silent clips of the same lengths keep every sound's timing and
    // cost no synthesis; a window draws them once and keeps them in the data folder.
    if (host->audio_->Kind() == AudioDeviceKind::Null)
        LoadBuiltInClips(*host->audio_, ClipSamples::Silent);
    else
        LoadBuiltInClips(*host->audio_, ClipSamples::Synthesised, host->dataFolder_ + "/sounds");

    // Shared with the world, so entries filled in after SetServices, such as ads, are seen there
    // too.
    host->services_ = std::make_shared<Services>();
    Services& s = *host->services_;
    s.physics = host->physics_.get();
    s.navigation = host->navigation_.get();
    host->animation_ = std::make_unique<AnimationSystem>();
    s.animation = host->animation_.get();
    s.audio = host->audio_.get();
    s.files = host->files_.get();
    s.preferences = host->preferences_.get();
    s.input = host->input_.get();
    s.device = &host->device_;
    s.standIns = &host->standIns_;
    host->analytics_ = CreateStandInAnalytics(host->standIns_, host->dataFolder_ + "/" + kAnalyticsLogName);
    s.analytics = host->analytics_.get();
    host->web_ = CreateCurlHttpClient();
    s.web = host->web_.get();
    host->notifications_ = CreateStandInNotifications(*host->files_, kNotificationPlanName,
                                                      options.openedFromNotification);
    s.notifications = host->notifications_.get();
    host->review_ = CreateStandInReview(host->standIns_);
    s.review = host->review_.get();
    host->pictures_ = CreatePictureService(options.contentDir + "/" + kBuiltInPicturesFolder);
    s.pictures = host->pictures_.get();
    host->appStore_ = CreateStandInAppStore(host->standIns_);
    s.appStore = host->appStore_.get();

    host->world_ = std::make_unique<World>(options.seed);
    World& world = *host->world_;
    // Comes before the systems, the ads service and the scenes, any of which may ask the world for
    // its services.
    world.SetServices(host->services_);
    physics::InstallPhysicsSystem(world);
    navigation::InstallNavigationSystem(world);
    animation::InstallAnimationSystem(world);
    // The system captures the bare engine pointer, so the engine must outlive the world.
    AudioEngine* audioEngine = host->audio_.get();
    world.AddSystem(FramePhase::Draw, [audioEngine](World& w, float) {
        // Takes the unscaled time, so audio keeps its real pace when the game's time scale
        // changes.
        audioEngine->Update(w.time().unscaledDeltaTime);
    });
    host->ads_ = CreateMobileAdsStandIn(world, host->standIns_);
    s.ads = host->ads_.get();
    RegisterGameScenes(world, host->content_, *host->layout_);
    // Last, because the scene's objects may use any service from the moment they are made, and the
    // scenes must be registered first.
    world.LoadScene(0);
    return host;
}

// Services may be null here when Create failed early. Its ads entry is cleared before the service
// goes, so components torn down with the world do not find a dead pointer.
GameHost::~GameHost() {
    // The ads service first: it joins its thread and leaves the world its overlays. Then the world,
    // so its components release their handles into live backends.
    if (services_) services_->ads = nullptr;
    ads_.reset();
    // Reset by hand because the remaining backends are destroyed after this body, as ordinary
    // members.
    world_.reset();
}

// Needs a host that Create returned, since it uses the ads service and the world unchecked.
void GameHost::Frame(float realDelta, std::span<const InputEvent> events) {
    inputSettings_.deltaTime = realDelta;
    *input_ = MapInput(*input_, events, inputSettings_);
    // Held values are put over the mapped ones on every frame, so they win over real devices for
    // as long as they are set.
    if (heldMove_) input_->move = *heldMove_;
    if (heldLook_) input_->look = *heldLook_;
    // A window losing or getting back the focus is the app going to the background or coming back.
    for (const InputEvent& e : events) {
        if (e.type == InputEvent::Type::FocusLost) ads_->ChangeAppState(AppState::Background);
        if (e.type == InputEvent::Type::FocusGained) ads_->ChangeAppState(AppState::Foreground);
    }
    // Looked up anew each frame, since loading a scene can replace it; without one the pointer
    // events are dropped for the UI.
    if (EventSystem* ui = world_->FindComponent<EventSystem>()) {
        // Passed on one by one in arrival order, so a press and release within the same frame both
        // reach the UI.
        for (const InputEvent& e : events) {
            switch (e.type) {
                case InputEvent::Type::PointerDown: ui->PointerDown(e.position, e.pointerId); break;
                case InputEvent::Type::PointerMove: ui->PointerMove(e.position, e.pointerId); break;
                case InputEvent::Type::PointerUp: ui->PointerUp(e.position, e.pointerId); break;
                default: break;
            }
        }
    }
    // After the UI has had its events, so their effects are part of this same tick; the hook below
    // then sees the finished frame.
    world_->Tick(realDelta);
    if (afterFrame_) afterFrame_();
}

}  // namespace sup
