/*
 * Runs the loading screen from its start step: it shows the panel, drives a label, an icon and a
 * fill bar with separate tweens, and schedules two delayed calls. The tweens and the scene change
 * are independent timers that share kLoadingSeconds, so the bar shows elapsed time and not loading
 * work. A missing view reference drops just its own part of the display.
 */
#include "boot/MainMenu.h"

#include <string>

#include "common/Singleton.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenManager.h"

namespace sup {

std::string MainMenu::PercentageText(int percent) {
    return std::to_string(percent) + " % ";
}

void MainMenu::Awake() {
    if (!fireBaseManager) log::Error("Firebase reference is Null.Assign the reference");
}

void MainMenu::Start() {
    // Unlike the other managers, the boot screen claims at its start step.
    if (!ClaimInstance(Instance, *this)) return;
    StartLoadingTweens();
    // The delay must stay below kLoadingSeconds, or the scene change would be requested first.
    CallLater("InitializeFireBase", kAnalyticsStartSeconds, [this] {
        if (fireBaseManager) fireBaseManager->InitializeFireBase();
    });
    CallLater("LoadGamePlay", kLoadingSeconds, [this] { world().LoadScene(kGamePlayScene); });
}

void MainMenu::StartLoadingTweens() {
    if (loadingView.loadingPanel) loadingView.loadingPanel->SetActive(true);
    TweenManager& tweens = world().tweens();
    if (Text* percentage = loadingView.loadingPercentage.get()) {
        tweens
            .Counter(0, 100, kLoadingSeconds,
                     [label = loadingView.loadingPercentage](int value) {
                         // The handle is tested at each count because the label can go before the
                         // counter ends.
                         if (label) label->text = PercentageText(value);
                     })
            .SetLink(percentage->LifeToken());
    }
    // The target is relative to the laid-out position: an icon at x = -600 ends at 600.
    if (RectTransform* icon = loadingView.loadingIcon.get())
        tween::LocalMoveX(icon->gameObject(), icon->anchoredPosition().x + kIconTravel,
                          kLoadingSeconds);
    if (Image* filler = loadingView.loadingFiller.get()) {
        Ref<Image> target = loadingView.loadingFiller;
        tweens
            .To<float>([target] { return target ? target->fillAmount() : 1.0f; },
                       [target](float amount) {
                           if (target) target->SetFillAmount(amount);
                       },
                       1.0f, kLoadingSeconds)
            .SetLink(filler->LifeToken());
    }
}

}  // namespace sup
