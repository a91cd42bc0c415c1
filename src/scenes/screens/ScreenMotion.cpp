#include "scenes/screens/ScreenMotion.h"

#include <vector>

#include "effects/LevelUpTween.h"
#include "effects/UITweener.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/screens/UiKit.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
using namespace uikit;

constexpr float kBadgeGrowSeconds = 0.35f;
constexpr float kBubbleSlideSeconds = 0.3f;
constexpr float kBubbleStartY = 200;  // above the top edge, where it slides down from
constexpr float kBubbleY = -215;

// Rays spin behind the level badges, which grow from nothing in one holder; then the
// "LEVEL UP" ribbon and the continue button grow.
void LevelUpSequence(World& world, UIManager& ui) {
    GameObject* panel = ui.Panel(UIManager::Panels::LevelCompletePanel);
    GameObject* card = panel ? panel->FindChild("levelCompleteCard") : nullptr;
    GameObject* tap = card ? card->FindChild("tapToContinueButton") : nullptr;
    if (!card || !tap) return;
    GameObject& rays = Place(world, "levelUpRays", *card, {0.5f, 0.5f}, {0, 20}, {300, 300});
    Paint(rays, {1, 0.85f, 0.4f, 0.35f}, 40).raycastTarget = false;
    GameObject& badge = Place(world, "levelUpIcon", *card, {0.5f, 0.5f}, {0, 0}, {0, 0});
    for (const Ref<GameObject>& icon : ui.levelUpTextIcon)
        if (icon) icon->SetParent(&badge, false);
    GameObject& arrow = Place(world, "levelUpArrow", *card, {0.5f, 0.5f}, {0, -130}, {360, 60});
    Paint(arrow, kGreen, 30).raycastTarget = false;
    Write(Stretch(world, "levelUpArrowText", arrow), "LEVEL UP", 40, TextAnchor::MiddleCenter, kInk)
        .bold = true;
    LevelUpTween& sequence = panel->AddComponent<LevelUpTween>();
    sequence.levelUpIcon = RectOf(badge);
    sequence.levelUpArrow = RectOf(arrow);
    sequence.tapToContinueButton = RectOf(*tap);
    sequence.rotateAbleObject = RectOf(rays);
    sequence.scaleTime = kBadgeGrowSeconds;
}

// The bubble slides in from above each time it shows; the screens set where it stops.
void BubbleSlide(UIManager& ui) {
    GameObject* bubble = ui.tutorial.tutorialInstructionPanel.get();
    if (!bubble) return;
    UITweener& slide = bubble->AddComponent<UITweener>();
    slide.tweenType = TweenType::Move;
    slide.tweenItem = TweenItem::actionBaseTween;
    slide.fromPosition = {0, kBubbleStartY, 0};
    slide.toPosition = {0, kBubbleY, 0};
    slide.moveTime = kBubbleSlideSeconds;
    slide.scaleTime = kBubbleSlideSeconds;
}
}  // namespace

void AddScreenMotion(World& world, UIManager& ui) {
    LevelUpSequence(world, ui);
    BubbleSlide(ui);
}

}  // namespace sup
