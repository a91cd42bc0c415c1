// The ads service stand-in: the SDK calls and the consent service over the shared core.

#include <memory>

#include "engine/sdk/StandInAds.h"
#include "engine/sdk/StandInCore.h"
#include "platform/core/World.h"
#include "platform/services/ConsentService.h"
#include "platform/services/MobileAdsStandIn.h"
#include "platform/services/StandInControls.h"

namespace sup {

namespace {

// The service's own steps are quick; only ad loads take the controls' latency.
constexpr double kServiceAnswerSeconds = 0.1;

// Any other text counts as Unknown, which Update then turns into Required.
ConsentStatus ParseConsent(const std::string& status) {
    if (status == "Required") return ConsentStatus::Required;
    if (status == "NotRequired") return ConsentStatus::NotRequired;
    if (status == "Obtained") return ConsentStatus::Obtained;
    return ConsentStatus::Unknown;
}

// One object plays both the ads SDK and the consent service over a shared StandInCore. Slow steps
// are scheduled with the core's After, and results go back to the game through its Call rather
// than straight from the method. Consent is kept as text in the controls, so both roles and
// whoever holds the controls see the same state.
class StandInAdService final : public MobileAdsStandIn, public ConsentService {
  public:
    StandInAdService(World& world, StandInControls& controls)
        : world_(world), core_(std::make_shared<StandInCore>(world, controls)) {
        // The two systems hold a plain pointer to the core, so they have to be removed from the
        // world before the core goes, as the destructor does.
        StandInCore* core = core_.get();
        frameStart_ = world.AddSystem(FramePhase::FrameStart, [core](World&, float) { core->BeginFrame(); });
        frameEnd_ = world.AddSystem(FramePhase::Draw, [core](World&, float) { core->EndFrame(); });
    }

    ~StandInAdService() override {
        world_.RemoveSystem(frameStart_);
        world_.RemoveSystem(frameEnd_);
        core_->CloseShown();
    }

    // ---- MobileAds
    void SetiOSAppPauseOnBackground(bool pause) override { pauseOnBackground_ = pause; }
    void SetRequestConfiguration(const RequestConfiguration& configuration) override { configuration_ = configuration; }

    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override {
        core_->After(kServiceAnswerSeconds, [core = core_.get(), onComplete = std::move(onComplete)] {
            core->Call([onComplete] {
                if (onComplete) onComplete(InitializationStatus{{"StandInAdapter"}});
            });
        });
    }

    void SubscribeAppStateChanged(std::function<void(AppState)> handler) override {
        // Handlers add up and are called in the order they subscribed.
        appStateHandlers_.push_back(std::move(handler));
    }

    void Load(AdFormat format, const std::string& adUnitId, const AdRequest& /*request*/,
              ScreenOrientation /*orientation*/, AdLoadCallback onLoaded) override {
        StandInCore& core = *core_;
        // Noted before the checks below, so refused requests are passed on as well.
        core.NoteAdUnit(format, adUnitId);
        // Holds the core by reference. The delayed step uses it only after its weak pointer has
        // locked, which keeps the core alive for the call.
        auto fail = [&core, onLoaded](int code, std::string message) {
            core.Call([onLoaded, error = AdError{code, std::move(message)}] { onLoaded(nullptr, error); });
        };
        // These two refusals are answered without the load latency.
        if (format == AdFormat::Banner) return fail(1, "Invalid request: banners load through a banner view.");
        if (adUnitId.empty()) return fail(1, "Invalid request: no ad unit id.");
        std::weak_ptr<StandInCore> weak = core_;
        // The latency is read when the load is asked for, but the network and fill settings when
        // it has passed. With a latency of 2 seconds, going offline after 1 second fails the load
        // with code 2. Offline is checked first, so it also wins when there is no fill.
        core.After(core.controls().adLoadLatencySeconds, [weak, format, adUnitId, onLoaded, fail] {
            std::shared_ptr<StandInCore> shared = weak.lock();
            if (!shared) return;
            if (!shared->Online()) return fail(2, "Network error.");
            if (!shared->controls().adFill) return fail(3, "No fill.");
            // The ad gets only the weak pointer, so an ad the game holds on to does not by itself
            // keep the core alive.
            auto ad = std::make_shared<StandInFullScreenAd>(weak, format, adUnitId);
            shared->Call([onLoaded, ad] { onLoaded(ad, std::nullopt); });
        });
    }

    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdPosition position) override {
        return std::make_shared<StandInBanner>(core_, adUnitId, position);
    }

    void OpenAdInspector(AdErrorCallback onClosed) override {
        StandInCore& core = *core_;
        // Being offline is reported before being busy, so when both hold the game gets code 4.
        if (!core.Online())
            return core.Call([onClosed] { onClosed(AdError{4, "The ad inspector needs a network connection."}); });
        if (core.Busy())
            return core.Call([onClosed] { onClosed(AdError{3, "Another full-screen ad or form is shown."}); });
        std::string body = "Ad units requested: " + std::to_string(core.adUnits().size());
        for (const std::string& unit : core.adUnits()) body += "\n" + unit;
        OverlayView view = BuildFullScreenOverlay(world_, "AdInspector", "Ad inspector", body,
                                                  {{"AdInspectorClose", "Close"}});
        core.Present(nullptr, "AdInspector", std::move(view), {[&core, onClosed] {
                         // Closing comes before the report, so the overlay's end is already
                         // requested when the game is told about it.
                         core.CloseShown();
                         core.Call([onClosed] { onClosed(std::nullopt); });
                     }});
    }

    ConsentService& consent() override { return *this; }

    // ---- ConsentService
    void Update(const ConsentRequestParameters& /*request*/, AdErrorCallback onUpdated) override {
        // If the core is gone when the delay ends, the answer is dropped and onUpdated is not
        // called. An offline update reports code 2 and leaves the consent status as it was.
        std::weak_ptr<StandInCore> weak = core_;
        core_->After(kServiceAnswerSeconds, [weak, onUpdated] {
            std::shared_ptr<StandInCore> core = weak.lock();
            if (!core) return;
            if (!core->Online())
                return core->Call([onUpdated] {
                    onUpdated(AdError{2, "Network error: the consent information could not be updated."});
                });
            // A first update finds out that the player must be asked.
            if (ParseConsent(core->controls().consentStatus) == ConsentStatus::Unknown)
                core->controls().consentStatus = ToString(ConsentStatus::Required);
            core->Call([onUpdated] { onUpdated(std::nullopt); });
        });
    }

    // Parsed afresh on each call, so a change to the controls counts at once.
    ConsentStatus Status() const override { return ParseConsent(core_->controls().consentStatus); }

    bool CanRequestAds() const override {
        // Unknown and Required both give false. Load does not consult this, so the caller has to
        // ask first.
        const ConsentStatus status = Status();
        return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
    }

    void LoadAndShowConsentFormIfRequired(AdErrorCallback onDismissed) override {
        StandInCore& core = *core_;
        // Unknown also ends here, with no form and no error. Update must therefore have run first,
        // as it is what turns Unknown into Required.
        if (Status() != ConsentStatus::Required) return core.Call([onDismissed] { onDismissed(std::nullopt); });
        if (!core.Online())
            return core.Call([onDismissed] {
                onDismissed(AdError{2, "Network error: the consent form could not be loaded."});
            });
        std::weak_ptr<StandInCore> weak = core_;
        // Whether something is shown is checked after the delay rather than before, since an ad
        // may have opened in the meantime. The weak pointer is locked first, and a core that is
        // gone ends the step without an answer.
        core.After(kServiceAnswerSeconds, [this, weak, onDismissed] {
            std::shared_ptr<StandInCore> shared = weak.lock();
            if (!shared) return;
            if (shared->Busy())
                return shared->Call([onDismissed] { onDismissed(AdError{3, "Another full-screen ad or form is shown."}); });
            // Either answer is an answer: consent is then obtained.
            auto answer = [core = shared.get(), onDismissed] {
                // Stored before the game is told, so CanRequestAds already returns true inside
                // onDismissed.
                core->controls().consentStatus = ToString(ConsentStatus::Obtained);
                core->CloseShown();
                core->Call([onDismissed] { onDismissed(std::nullopt); });
            };
            OverlayView view = BuildFullScreenOverlay(
                world_, "ConsentForm", "Your privacy",
                "This game shows ads. May we and our partners use your data to choose them?",
                {{"ConsentFormConsent", "Consent"}, {"ConsentFormDoNotConsent", "Do not consent"}});
            // Both buttons share one handler, listed in the order of the buttons above.
            shared->Present(nullptr, "ConsentForm", std::move(view), {answer, answer});
        });
    }

    void ShowPrivacyOptionsForm(AdErrorCallback onDismissed) override {
        StandInCore& core = *core_;
        // Unlike the consent form, this one needs no network and opens without a delay. It shows
        // the current status as text, and closing it leaves the status unchanged.
        if (core.Busy())
            return core.Call([onDismissed] { onDismissed(AdError{3, "Another full-screen ad or form is shown."}); });
        OverlayView view = BuildFullScreenOverlay(world_, "PrivacyOptionsForm", "Privacy options",
                                                  "Consent: " + core.controls().consentStatus,
                                                  {{"PrivacyOptionsClose", "Close"}});
        core.Present(nullptr, "PrivacyOptionsForm", std::move(view), {[&core, onDismissed] {
                         core.CloseShown();
                         core.Call([onDismissed] { onDismissed(std::nullopt); });
                     }});
    }

    // The next successful Update finds Unknown and makes it Required, so the form can be shown
    // again.
    void Reset() override { core_->controls().consentStatus = ToString(ConsentStatus::Unknown); }

    // ---- MobileAdsStandIn
    std::string Showing() const override { return core_->Showing(); }
    bool Dismiss() override { return core_->PressFirstButton(); }
    int ShownCount(AdFormat format) const override { return core_->ShownCount(format); }

    void ChangeAppState(AppState state) override {
        // Each call carries its own copy of the handler and the state, so it does not depend on
        // the list staying unchanged.
        for (const auto& handler : appStateHandlers_)
            core_->Call([handler, state] { handler(state); });
    }

  private:
    World& world_;
    // Shared so that delayed steps can hold a weak pointer and notice when the core has gone.
    std::shared_ptr<StandInCore> core_;
    World::SystemId frameStart_ = 0;
    World::SystemId frameEnd_ = 0;
    bool pauseOnBackground_ = false;
    RequestConfiguration configuration_;
    std::vector<std::function<void(AppState)>> appStateHandlers_;
};

}  // namespace

// The caller owns the service, and consent() returns that same object, so the reference ends with
// it. The world must outlive the service, because the destructor removes its systems from it.
std::unique_ptr<MobileAdsStandIn> CreateMobileAdsStandIn(World& world, StandInControls& controls) {
    return std::make_unique<StandInAdService>(world, controls);
}

}  // namespace sup
