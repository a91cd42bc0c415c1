/*
 * Plays the game up to the store scene and saves PNG pictures of it, each view in two sizes. Run
 * leads: it waits for the scene, fills and shows the shelves, takes the fixed views and the
 * marketplace screen, then presses play, adds shoppers and takes the busy view. Game time moves
 * only through the host's Frame, so each wait is simulated play and not a pause. Problems are
 * added to the result's notes, and a picture that fails does not stop the ones after it.
 */
#include "app/tour/GalleryScript.h"

#include <algorithm>
#include <filesystem>

#include "app/GameHost.h"
#include "assets/models/StoreModels.h"
#include "platform/anim/Animator.h"
#include "platform/anim/HumanoidController.h"
#include "platform/anim/HumanoidRig.h"
#include "common/StaticVariables.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/CameraMatrices.h"
#include "platform/render/Renderer.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiElements.h"
#include "checkout/ShelfCutscene.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"

namespace sup {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kGamePlayScene = 1;
struct Size {
    int width, height;
    const char* name;
};
constexpr Color kSky{0.56f, 0.74f, 0.9f, 1};
constexpr Size kSizes[] = {{1280, 720, "1280x720"}, {2400, 1080, "2400x1080"}};

// The fallback keeps a viewpoint usable in a scene that lacks the named object.
Vec3 PositionOf(const World& world, std::string_view name, Vec3 fallback) {
    const GameObject* object = world.FindIncludingInactive(name);
    return object ? object->transform().position() : fallback;
}

}  // namespace

// buildFrame is called without a test, so it must hold a function; buildScreen may be empty, and
// then the marketplace pictures are left out.
GalleryScript::GalleryScript(GameHost& host, Renderer& renderer, BuildFrame buildFrame,
                             BuildScreen buildScreen)
    : host_(host),
      renderer_(renderer),
      buildFrame_(std::move(buildFrame)),
      buildScreen_(std::move(buildScreen)) {}

// Rounds to the nearest whole frame: 1.5 s runs 90 frames.
void GalleryScript::Step(double seconds) {
    const long long frames = static_cast<long long>(seconds * 60 + 0.5);
    for (long long i = 0; i < frames; ++i) host_.Frame(kFrame);
}

void GalleryScript::ShowAllShelves() {
    // Each shelf's models and the goods on them; in play the stock owner shows bought ones.
    // The working stock is filled in memory only (nothing is saved), so every row shows full.
    if (ShelvesJsonData* stock = ShelvesJsonData::Instance.get())
        for (auto& shelf : stock->shelvesDataListHolder)
            for (int& quantity : shelf.items.availableQuantity) quantity = std::max(quantity, 12);
    World& world = host_.world();
    // Objects are found by names such as "shelves[2]" and "shelfModels[2][0]". Each loop ends at
    // the first index that is missing, so the numbering must start at 0 and have no gaps, or the
    // shelves after the gap stay as they were.
    for (int shelf = 0;; ++shelf) {
        const std::string id = "[" + std::to_string(shelf) + "]";
        if (!world.FindIncludingInactive("shelves" + id)) break;
        for (int model = 0;; ++model) {
            const std::string at = id + "[" + std::to_string(model) + "]";
            GameObject* look = world.FindIncludingInactive("shelfModels" + at);
            if (!look) break;
            look->SetActive(true);
            // Switched on, a shelf drops in from above the ceiling; stand it in its place.
            if (const auto* drop = look->GetComponent<ShelfCutscene>())
                look->transform().SetLocalPosition(drop->shelfPositions.shelfEndPosition);
            if (GameObject* goods = world.FindIncludingInactive("shelfProductRenders" + at))
                goods->SetActive(true);
        }
    }
}

void GalleryScript::AddShoppers(int count) {
    // Stand-ins mid-stride in the aisles, each with a cart of a type in its colour: the first
    // level sends one customer at a time, too few to show a busy store.
    World& world = host_.world();
    const Color shirts[] = {{0.22f, 0.29f, 0.67f, 1}, {0.94f, 0.42f, 0.0f, 1},
                            {0.56f, 0.14f, 0.67f, 1}, {0.26f, 0.63f, 0.28f, 1},
                            {0.85f, 0.11f, 0.38f, 1}};
    const Color carts[] = {{0.9f, 0.22f, 0.21f, 1}, {0.98f, 0.55f, 0.0f, 1},
                           {0.26f, 0.63f, 0.28f, 1}, {0.12f, 0.53f, 0.9f, 1},
                           {0.56f, 0.14f, 0.67f, 1}};
    const auto controller = HumanoidController::Create();
    // The loop below has to be left by its condition or by break: a return inside it would skip
    // EndBatch and leave the batch open.
    world.BeginBatch();
    int made = 0;
    for (int shelf = 0; made < count; ++shelf) {
        // One shopper stands at point [1] of each shelf, so a store with fewer shelves than
        // `count` gets fewer shoppers.
        GameObject* stand = world.FindIncludingInactive(
            "shelfStandingPoints[" + std::to_string(shelf) + "][1]");
        if (!stand) break;
        GameObject& person = world.CreateObject("galleryShopper[" + std::to_string(made) + "]");
        const Vec3 at = stand->transform().position();
        // Varies place and heading without random numbers, so each run gives the same crowd.
        // Sideways offsets go through -0.6, 0 and 0.6, and the heading grows by 67 degrees:
        // shopper 4 gets 0 and 268, shopper 6 gets -0.6 and 42.
        person.transform().SetPositionAndRotation(
            at + Vec3{float(made % 3) * 0.6f - 0.6f, 0, -0.5f},
            Quat::AngleAxis(float(made * 67 % 360), Vec3::Up()));
        HumanoidRig::Build(person, 1.75f);
        person.AddComponent<Animator>(controller).SetBool(HumanoidController::kSimpleWalk, true);
        auto& look = person.AddComponent<MeshRenderer>();
        // Model numbers go up in threes from 1, so eight shoppers use 1, 4, 7 and so on up to 22.
        look.model = PersonModelName(made * 3 + 1);
        look.size = {0.6f, 1.75f, 0.6f};
        look.color = shirts[made % 5];
        GameObject& cart = world.CreateObject("cart", &person);
        // The cart is a child of the shopper, so this offset turns with them and keeps it in front
        // at any heading.
        cart.transform().SetLocalPosition({0, 0.5f, 0.75f});
        auto& cartLook = cart.AddComponent<MeshRenderer>();
        // Cart models are numbered from 1 and colours from 0. kCartTypes is also the bound for
        // `carts`, so it must not exceed the five colours listed there.
        cartLook.model = CartModelName(made % kCartTypes + 1);
        cartLook.size = {0.6f, 1.0f, 0.9f};
        cartLook.color = carts[made % kCartTypes];
        ++made;
    }
    world.EndBatch();
}

// Counts before it runs a frame, so customers already present are found with no time passing. Only
// those active in the scene count. The limit is in game time: 30 s is at most 1800 frames.
bool GalleryScript::WaitForCustomers(int wanted, double maxSeconds) {
    World& world = host_.world();
    for (long long i = 0; i < static_cast<long long>(maxSeconds * 60); ++i) {
        int shopping = 0;
        for (GameObject* npc : world.FindGameObjectsWithTag(StaticVariables::NPC))
            if (npc->activeInHierarchy()) ++shopping;
        if (shopping >= wanted) return true;
        host_.Frame(kFrame);
    }
    return false;
}

// Places each camera relative to an object in the store, so the views follow when the object is
// moved. Heights are mostly absolute. With the fallback door at (12, 2.75, 0), "entrance" looks
// from (10.5, 1.7, -6.5) to (12, 1.4, 6), that is, from outside through the door toward greater z.
std::vector<GalleryScript::Viewpoint> GalleryScript::StoreViewpoints() const {
    const World& world = host_.world();
    const Vec3 door = PositionOf(world, "SuperMarketDoor", {12, 2.75f, 0});
    const Vec3 counter = PositionOf(world, "counter", {8.5f, 0.45f, 13.4f});
    const Vec3 scanner = PositionOf(world, "scanMachineCounter", {8.2f, 0.95f, 13.4f});
    const Vec3 laptop = PositionOf(world, "laptop", {23.2f, 0.95f, 11});
    const Vec3 shelf = PositionOf(world, "shelfModels[0][0]", {12, 0.9f, 19.5f});
    std::vector<Viewpoint> views;
    views.push_back({"entrance", {door.x - 1.5f, 1.7f, door.z - 6.5f}, {door.x, 1.4f, door.z + 6}, 62});
    views.push_back({"entrance-inside", {door.x + 1.2f, 1.7f, door.z + 7}, {door.x, 1.3f, door.z - 4}, 62});
    views.push_back({"aisles", {2.2f, 2.2f, door.z + 4}, {15, 0.8f, door.z + 22}, 62});
    views.push_back({"shelf", {shelf.x + 0.6f, 1.45f, shelf.z - 1.9f}, {shelf.x - 0.2f, 0.95f, shelf.z}, 50});
    views.push_back({"counter", {scanner.x + 0.5f, 1.9f, scanner.z + 1.7f}, {scanner.x + 0.4f, 0.85f, counter.z}, 58});
    views.push_back({"laptop", {laptop.x - 1.8f, 1.55f, laptop.z - 0.9f}, {laptop.x, 0.9f, laptop.z}, 50});
    return views;
}

// A size that cannot be drawn or saved leaves a note, and the next size is still tried.
void GalleryScript::Picture(const std::string& folder, const Viewpoint& view,
                            GalleryResult& result) {
    for (const Size& size : kSizes) {
        if (!renderer_.ResizeTarget(size.width, size.height)) {
            result.notes.push_back(std::string("the renderer cannot draw at ") + size.name);
            continue;
        }
        RenderCamera camera;
        // The eye and the target must differ, since equal points give no direction to look in.
        const Vec3 forward = (view.target - view.eye).Normalized();
        camera.view = ViewMatrixFromPose(view.eye, Quat::LookRotation(forward));
        // The aspect comes from the size just set on the target, about 1.78 and 2.22 for the two
        // sizes, so the picture is not stretched.
        camera.projection =
            ProjectionMatrix(view.fieldOfView, float(size.width) / float(size.height), 0.05f, 150);
        camera.clearColor = kSky;
        renderer_.Render(buildFrame_(camera));
        const std::string path =
            (std::filesystem::path(folder) / (view.name + "-" + size.name + ".png")).string();
        if (renderer_.SavePng(path))
            result.pictures.push_back(path);
        else
            result.notes.push_back("could not write " + path);
    }
}

// Opens the marketplace panel, draws it in each size and then puts panels and device size back,
// since Run goes on playing with them. Does nothing when the screen builder, the UI manager or the
// panel is absent. A return added after the panel is opened would skip the restoring steps at the
// end.
void GalleryScript::MarketPlacePictures(const std::string& folder, GalleryResult& result) {
    UIManager* ui = UIManager::instance.get();
    GameObject* market = ui ? ui->Panel(UIManager::Panels::MarketPlace) : nullptr;
    if (!buildScreen_ || !market) return;
    ui->UpdateTextOfCards();  // the stock as the shelves show it
    market->SetActive(true);
    // Opened from the laptop, the start panel is long gone.
    GameObject* start = ui->Panel(UIManager::Panels::MainMenuPanel);
    const bool startShown = start && start->activeSelf();
    if (start) start->SetActive(false);
    DeviceInfo& device = host_.device();
    // A copy, while `device` is a reference to the host's own record: the loop changes that one
    // and this keeps the first values.
    const DeviceInfo kept = device;
    for (const Size& size : kSizes) {
        if (!renderer_.ResizeTarget(size.width, size.height)) continue;  // noted by Picture
        // The size must be set before the frame and the frame must run before the drawing, or the
        // picture would show the layout of the size before.
        device.screenWidth = size.width;
        device.screenHeight = size.height;
        host_.Frame(kFrame);  // the screens lay out again for this size
        renderer_.Render(buildScreen_());
        const std::string path =
            (std::filesystem::path(folder) / (std::string("marketplace-") + size.name + ".png"))
                .string();
        if (renderer_.SavePng(path))
            result.pictures.push_back(path);
        else
            result.notes.push_back("could not write " + path);
    }
    device = kept;
    market->SetActive(false);
    if (start) start->SetActive(startShown);
    // Lets the screens lay out once more for the restored size before play goes on.
    host_.Frame(kFrame);
}

GalleryResult GalleryScript::Run(const std::string& folder) {
    GalleryResult result;
    std::error_code ec;
    // A folder that already exists is no error, and the error code version reports a failure
    // without throwing.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        result.notes.push_back("cannot make the folder " + folder + ": " + ec.message());
        return result;
    }
    World& world = host_.world();
    // Stops after 600 frames at the latest, so the scene has to be tested again below to tell
    // success from running out of time.
    for (int i = 0; i < 10 * 60 && world.sceneIndex() != kGamePlayScene; ++i) host_.Frame(kFrame);
    if (world.sceneIndex() != kGamePlayScene) {
        result.notes.push_back("the store did not open within 10 s");
        return result;
    }
    Step(1.5);  // the cart row drops in
    ShowAllShelves();
    Step(1);  // drop-in tweens end, the goods fill their rows
    for (const Viewpoint& view : StoreViewpoints()) Picture(folder, view, result);
    MarketPlacePictures(folder, result);

    // The busy store: the level's customers sent in, walking to carts and shelves.
    if (EventSystem* events = world.FindComponent<EventSystem>())
        if (GameObject* play = FindElement(world, "playButton"); play && play->activeInHierarchy())
            events->Press(*play);
    // The result is not used: if no customer comes in 30 s, the busy picture is still taken with
    // the added shoppers.
    WaitForCustomers(1, 30);  // the level's first customer, when the level sends one
    AddShoppers(8);
    Step(4);
    // The game has played on since the first call, so shelves and stock are set again for the last
    // picture.
    ShowAllShelves();
    const Vec3 door = PositionOf(world, "SuperMarketDoor", {12, 2.75f, 0});
    Picture(folder, {"busy", {door.x + 5, 2.3f, door.z + 9}, {door.x - 2, 0.4f, door.z + 19}, 64},
            result);
    return result;
}

}  // namespace sup
