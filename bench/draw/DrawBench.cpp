// What a frame costs on screen: the full store (every shelf stocked) with 20 customers walking
// between shelves, drawn offscreen at 1280x720 and 1920x1080 with the GPU work finished each
// frame (the picture is read back), split into the whole frame, the game update, the frame
// description and the drawing; the whole frame and the drawing again without the shadow pass
// and with and without multisampling, so each one's cost shows on its own; and the time from
// nothing to the first drawn frame. The CPU column is the calling thread's: a software
// rasteriser shades vertices and sorts triangles into tiles there, and shades pixels on the
// other cores.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "assets/models/StoreModels.h"
#include "engine/scenedraw/SceneDrawer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/HumanoidController.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/core/Camera.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/nav/CreateDetourNavigationWorld.h"
#include "platform/physics/CreateBulletPhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NavigationAgent.h"
#include "platform/scene/Physics.h"
#include "platform/window/CreateWindowFrontEnd.h"
#include "scenes/store/StoreBuilder.h"
#include "scenes/store/StoreNavMesh.h"
#include "support/ShippedData.h"

namespace sup {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kCustomers = 20;

using test::ShippedContent;
using test::ShippedLayout;

// Walks between shelf points with the shared humanoid controller; picks the next point on
// arrival.
class Shopper : public Component {
  public:
    std::vector<Vec3> points;
    std::size_t next = 0;

    void Start() override {
        agent_ = GetComponent<NavigationAgent>();
        animator_ = GetComponent<Animator>();
        Retarget();
    }
    void Update() override {
        if (!agent_) return;
        if (!agent_->pathPending() && agent_->remainingDistance() <= 0.4f) Retarget();
        if (animator_) animator_->SetBool(HumanoidController::kSimpleWalk, true);
    }

  private:
    void Retarget() {
        next = (next + 5) % points.size();
        agent_->SetDestination(points[next]);
    }
    NavigationAgent* agent_ = nullptr;
    Animator* animator_ = nullptr;
};

// The store, its navigation mesh, 20 customers and a camera over the aisles, drawn offscreen.
class DrawnStore {
  public:
    DrawnStore() {
        window = CreateOffscreenFrontEnd(kWidth, kHeight);
        if (!window) return;
        physics = CreateBulletPhysicsWorld();
        navigation = CreateDetourNavigationWorld();
        device.screenWidth = kWidth;
        device.screenHeight = kHeight;
        auto services = std::make_shared<Services>();
        services->physics = physics.get();
        services->navigation = navigation.get();
        services->device = &device;
        world.SetServices(services);
        physics::InstallPhysicsSystem(world);
        navigation::InstallNavigationSystem(world);
        const StoreObjects store = BuildStore(world, ShippedLayout(), ShippedContent());
        for (std::size_t si = 0; si < store.shelves.size(); ++si) {
            const ShelfObjects& shelf = store.shelves[si];
            for (const auto& model : shelf.models) model->SetActive(true);
            for (const auto& goods : shelf.productRenders) {
                goods->SetActive(true);
                StockUnits(*goods, int(si));
            }
        }
        baked = BakeStoreNavMesh(world, ShippedLayout());
        AddCustomers();
        GameObject& eye = world.CreateObject("Main Camera");
        eye.transform().SetPosition({12, 2.2f, 4});
        eye.transform().LookAt({12, 0.8f, 18});
        eye.AddComponent<Camera>();
        std::vector<ProductRecipe> looks;
        const auto& shelves = ShippedContent().catalogue.shelves;
        for (std::size_t si = 0; si < shelves.size(); ++si)
            for (std::size_t i = 0; i < shelves[si].products.size(); ++i) {
                const Product& p = shelves[si].products[i];
                looks.push_back({int(si), int(i), p.itemName, std::string(ToString(p.icon.shape)),
                                 p.icon.color});
            }
        drawer = std::make_unique<SceneDrawer>(window->renderer(), StoreModels(looks));
    }

    // A full shelf as the game shows one: each product's block replaced by its units, four
    // across and three deep, in the product's own model.
    void StockUnits(GameObject& render, int shelfId) {
        const std::vector<GameObject*> blocks = render.children();
        for (std::size_t p = 0; p < blocks.size(); ++p) {
            MeshRenderer* flat = blocks[p]->GetComponent<MeshRenderer>();
            if (!flat) continue;
            flat->SetEnabled(false);
            const Vec3 unit{flat->size.x / 5, flat->size.y, flat->size.z / 3.5f};
            for (int d = 0; d < 3; ++d)
                for (int a = 0; a < 4; ++a) {
                    GameObject& u = world.CreateObject("unit", blocks[p]);
                    u.transform().SetLocalPosition(
                        {(float(a) - 1.5f) * unit.x * 1.2f, 0, (float(d) - 1) * unit.z * 1.15f});
                    MeshRenderer& look = u.AddComponent<MeshRenderer>();
                    look.model = ProductModelName(shelfId, int(p));
                    look.size = unit;
                    look.color = flat->color;
                    look.castShadow = false;
                }
        }
    }

    void AddCustomers() {
        std::vector<Vec3> points;
        for (const ShelfLayout& shelf : ShippedLayout().shelves)
            for (const LayoutPoint& p : shelf.standingPoints) points.push_back(p.position);
        const auto controller = HumanoidController::Create();
        const Color shirts[] = {{0.9f, 0.3f, 0.3f, 1},
                                {0.3f, 0.5f, 0.9f, 1},
                                {0.95f, 0.8f, 0.2f, 1},
                                {0.4f, 0.75f, 0.4f, 1}};
        world.BeginBatch();
        for (int i = 0; i < kCustomers; ++i) {
            GameObject& c = world.CreateObject("customer[" + std::to_string(i) + "]");
            c.transform().SetPosition(points[std::size_t(i * 3) % points.size()]);
            HumanoidRig::Build(c, 1.75f);  // the templates' height
            c.AddComponent<Animator>(controller);
            MeshRenderer& look = c.AddComponent<MeshRenderer>();
            look.model = PersonModelName(i);
            look.size = {0.6f, 1.75f, 0.6f};
            look.color = shirts[i % 4];
            c.AddComponent<NavigationAgent>();
            Shopper& s = c.AddComponent<Shopper>();
            s.points = points;
            s.next = std::size_t(i * 7);
        }
        world.EndBatch();
    }

    void Draw() {
        drawer->Draw(world);
        benchmark::DoNotOptimize(window->renderer().ReadPixels());  // the GPU has finished
    }
    // Size and settings of the frames that follow; false when the target cannot take the size.
    bool Configure(int width, int height, int samples, bool shadows) {
        Renderer& r = window->renderer();
        RenderSettings settings = r.Settings();
        settings.samples = samples;
        settings.shadows = shadows;
        r.Configure(settings);
        device.screenWidth = width;
        device.screenHeight = height;
        return r.ResizeTarget(width, height);
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<NavigationWorld> navigation;
    DeviceInfo device;
    World world;
    std::unique_ptr<SceneDrawer> drawer;
    bool baked = false;
};

DrawnStore* Store() {
    static std::unique_ptr<DrawnStore> store = [] {
        log::SetConsoleLevel(LogLevel::Error);
        auto s = std::make_unique<DrawnStore>();
        if (s->window)
            for (int i = 0; i < 120; ++i) s->world.Tick(kFrame);  // paths found, walking
        return s;
    }();
    return store->window && store->baked ? store.get() : nullptr;
}

// CPU seconds spent by every thread of the process so far: the rasteriser's threads with the
// calling one, a measure of the drawing's work that other loads on the machine bend less than
// the wall clock.
double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// `since`: ProcessSeconds() when the timed loop began.
void Report(benchmark::State& state, DrawnStore& store, double since) {
    state.counters["allThreadsMs"] =
        (ProcessSeconds() - since) * 1000 /
        double(std::max<benchmark::IterationCount>(1, state.iterations()));
    const RenderStats stats = store.window->renderer().Stats();
    state.counters["instances"] = stats.meshInstances;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["shadowCasters"] = stats.shadowCasters;
    state.counters["samples"] = stats.samples;
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Frames drawn after a change of size or settings before the timing starts: the first ones
// make the meshes, paint the labels, compile the programs and fill the kept shadow map, and
// would otherwise stand for the whole measurement.
constexpr int kWarmUpFrames = 40;
constexpr double kMinSeconds = 1;

// Arguments: width, height, samples per pixel (0: the renderer's default), shadows (1 on, 0 off).
DrawnStore* Prepared(benchmark::State& state) {
    DrawnStore* store = Store();
    if (!store) {
        state.SkipWithError("no offscreen drawing here");
        return nullptr;
    }
    if (!store->Configure(int(state.range(0)), int(state.range(1)), int(state.range(2)),
                          state.range(3) != 0)) {
        state.SkipWithError("the offscreen target cannot take this size");
        return nullptr;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        store->world.Tick(kFrame);
        store->Draw();
    }
    return store;
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h", "samples", "shadows"});
    // The game's defaults: 4 samples on graphics hardware, none on a software rasteriser.
    b->Args({1280, 720, 0, 1})->Args({1920, 1080, 0, 1});
}

void Settings(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h", "samples", "shadows"});
    for (const auto& size : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        b->Args({size.first, size.second, 4, 1});  // everything on
        b->Args({size.first, size.second, 4, 0});  // the shadow pass off
        b->Args({size.first, size.second, 1, 1});  // multisampling off
        b->Args({size.first, size.second, 1, 0});  // both off
    }
}

// The whole frame with everything on: game update, frame description, drawing.
void BM_FrameUpdateAndDraw(benchmark::State& state) {
    DrawnStore* store = Prepared(state);
    if (!store) return;
    const double since = ProcessSeconds();
    for (auto _ : state) {
        store->world.Tick(kFrame);
        store->Draw();
    }
    Report(state, *store, since);
}
BENCHMARK(BM_FrameUpdateAndDraw)
    ->Apply(Sizes)
    ->Apply(Settings)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(kMinSeconds);

// Describing the frame and drawing it, the game standing still.
void BM_DrawOnly(benchmark::State& state) {
    DrawnStore* store = Prepared(state);
    if (!store) return;
    const double since = ProcessSeconds();
    for (auto _ : state) store->Draw();
    Report(state, *store, since);
}
BENCHMARK(BM_DrawOnly)
    ->Apply(Settings)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(kMinSeconds);

// The drawing alone: one described frame rendered and read back again and again. Nothing
// moves, so the shadow pass only copies its kept map (the whole frame shows it in full).
void BM_RenderOnly(benchmark::State& state) {
    DrawnStore* store = Prepared(state);
    if (!store) return;
    const RenderFrame frame = store->drawer->BuildFrame(store->world);
    Renderer& r = store->window->renderer();
    const double since = ProcessSeconds();
    for (auto _ : state) {
        r.Render(frame);
        benchmark::DoNotOptimize(r.ReadPixels());
    }
    Report(state, *store, since);
}
BENCHMARK(BM_RenderOnly)
    ->Apply(Settings)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(kMinSeconds);

void BM_GameUpdateOnly(benchmark::State& state) {
    DrawnStore* store = Store();
    if (!store) return state.SkipWithError("no offscreen drawing here");
    for (auto _ : state) store->world.Tick(kFrame);
}
BENCHMARK(BM_GameUpdateOnly)->Unit(benchmark::kMicrosecond);

// Building the frame's description alone (no GPU): the scene drawer's own CPU share.
void BM_BuildFrameOnly(benchmark::State& state) {
    DrawnStore* store = Store();
    if (!store) return state.SkipWithError("no offscreen drawing here");
    for (auto _ : state) benchmark::DoNotOptimize(store->drawer->BuildFrame(store->world));
}
BENCHMARK(BM_BuildFrameOnly)->Unit(benchmark::kMicrosecond);

// From no context to the first drawn store frame: front end, store, navmesh, meshes, draw.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    log::SetConsoleLevel(LogLevel::Error);
    for (auto _ : state) {
        DrawnStore store;
        if (!store.window) return state.SkipWithError("no offscreen drawing here");
        store.world.Tick(kFrame);
        store.Draw();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace sup
