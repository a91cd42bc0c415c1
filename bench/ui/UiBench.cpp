// Cost of the per-frame UI passes on a marketplace-sized screen: a scroll view holding a grid of
// cards, each a button with an icon and two labels.

#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCommands.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"

namespace {

using namespace sup;

// A complete marketplace screen held in its own World. The constructor does the building, so each
// benchmark pays for it before its loop starts and none of it is timed. `events` points to a
// component of an object in `world` and is good only as long as the Screen lives.
struct Screen {
    World world;
    EventSystem* events = nullptr;

    explicit Screen(int cards) {
        GameObject& system = world.CreateObject("EventSystem");
        system.AddComponent<UiSystem>().SetScreen({2400, 1080});
        events = &system.AddComponent<EventSystem>();
        GameObject& canvas = CreateElement(world, "marketPlace");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
        GameObject& view = CreateElement(world, "shelfContentScrollView", &canvas);
        view.GetComponent<RectTransform>()->SetSizeDelta({1600, 800});
        view.AddComponent<Image>();
        GameObject& content = CreateElement(world, "content", &view);
        auto* contentRect = content.GetComponent<RectTransform>();
        // The anchors span the view's top edge from left to right, so a width delta of 0 means the
        // view's full 1600, while the height is the fixed 3000.
        contentRect->SetAnchors({0, 1}, {1, 1});
        contentRect->SetPivot({0.5f, 1});
        contentRect->SetSizeDelta({0, 3000});
        view.AddComponent<ScrollView>().content = *contentRect;
        auto& grid = content.AddComponent<GridLayoutGroup>();
        // Five cells of 300 with four gaps of 20 take 1580 of the 1600 available; a sixth would
        // need 1900.
        grid.cellSize = {300, 360};
        grid.spacing = {20, 20};
        for (int i = 0; i < cards; ++i) {
            GameObject& card = CreateElement(world, IndexedName("cards", i), &content);
            card.AddComponent<Image>();
            card.AddComponent<Button>();
            GameObject& icon = CreateElement(world, "icon", &card);
            icon.AddComponent<Image>().sprite = "product";
            GameObject& name = CreateElement(world, "name", &card);
            name.AddComponent<Text>().text = "Orange juice";
            GameObject& price = CreateElement(world, "price", &card);
            price.AddComponent<Text>().text = "<sprite=0> 25";
        }
        // Laid out once here because the command and hit test benchmarks never call RebuildLayout
        // themselves and need the rectangles in place.
        RebuildLayout(world);
    }
};

void BM_RebuildLayout(benchmark::State& state) {
    Screen screen(int(state.range(0)));
    for (auto _ : state) RebuildLayout(screen.world);
    // Items are cards, so the reported rate is cards per second and runs with 50 and 200 cards can
    // be compared directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RebuildLayout)->Arg(50)->Arg(200);

// The layout pass a frame runs on a screen where nothing changed since the last frame.
void BM_LayoutIdle(benchmark::State& state) {
    Screen screen(int(state.range(0)));
    for (auto _ : state) RebuildLayout(screen.world);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LayoutIdle)->Arg(200);

// The same with one card's price text and one card's width changing every frame.
void BM_LayoutChanging(benchmark::State& state) {
    Screen screen(int(state.range(0)));
    // Both elements are looked up before the loop to keep the search out of the timing. The
    // results are used unchecked, so the argument must be at least 8 for cards[7] to exist.
    Text* price = FindElement(screen.world, "cards[7]/price")->GetComponent<Text>();
    RectTransform* card = FindElement(screen.world, "cards[3]")->GetComponent<RectTransform>();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        price->text = "<sprite=0> " + std::to_string(frame % 1000);
        // The width cycles through 300 to 306, so it differs from the previous frame's even at the
        // wrap: frame 6 gives 306, frame 7 gives 300.
        card->SetSizeDelta({300.0f + float(frame % 7), 360});
        RebuildLayout(screen.world);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LayoutChanging)->Arg(200);

void BM_BuildUiCommands(benchmark::State& state) {
    Screen screen(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(BuildUiCommands(screen.world));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildUiCommands)->Arg(50)->Arg(200);

void BM_HitTest(benchmark::State& state) {
    Screen screen(int(state.range(0)));
    // The point is the middle of the 2400x1080 screen set in the constructor.
    for (auto _ : state) benchmark::DoNotOptimize(screen.events->HitTest({1200, 540}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HitTest)->Arg(50)->Arg(200);

void BM_FindElement(benchmark::State& state) {
    Screen screen(int(state.range(0)));
    // With 200 cards this is cards[199]/price, the last child of the last card, so a search in
    // creation order passes everything else first.
    const std::string name = IndexedName("cards", int(state.range(0)) - 1) + "/price";
    for (auto _ : state) benchmark::DoNotOptimize(FindElement(screen.world, name));
}
BENCHMARK(BM_FindElement)->Arg(200);

}  // namespace
