/*
 * Builds a synthetic store and produces render frames of it for a given time. The constructor
 * uploads the meshes, fonts and icon and prepares the list of static instances, either as one
 * merged mesh or as many instances of a few shared meshes. Frame copies that list, then adds
 * moving shoppers, particles and a HUD, so the static part costs no rebuilding. The destructor
 * hands the resources back, which means the renderer has to outlive the scene.
 */
#include "StoreScene.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/render/CameraMatrices.h"
#include "platform/render/MeshMerger.h"
#include "platform/render/MeshShapes.h"

namespace sup::bench {
namespace {

// Unmerged, these give 1 floor, 4 walls, 13 shelves and 520 products, or 538 static instances; the
// shoppers add 20 * 12 = 240 more.
constexpr int kShelves = 13;
constexpr int kProductsPerShelf = 40;
constexpr int kShoppers = 20;

constexpr std::array<Color, 6> kProductColors = {{{0.9f, 0.2f, 0.2f, 1},
                                                  {0.2f, 0.6f, 0.9f, 1},
                                                  {0.95f, 0.8f, 0.2f, 1},
                                                  {0.3f, 0.8f, 0.35f, 1},
                                                  {0.85f, 0.5f, 0.9f, 1},
                                                  {0.95f, 0.55f, 0.2f, 1}}};

// One shelf unit standing on y = 0: two uprights, a back panel and four boards, merged so that it
// draws as a single mesh.
MeshData ShelfMesh() {
    const Color wood{0.75f, 0.6f, 0.45f, 1};
    MeshMerger m;
    m.Add(shapes::Box({0.05f, 2, 0.6f}), Vec3{-1.5f, 1, 0}, Quat::Identity(), Vec3::One(), wood);
    m.Add(shapes::Box({0.05f, 2, 0.6f}), Vec3{1.5f, 1, 0}, Quat::Identity(), Vec3::One(), wood);
    m.Add(shapes::Box({3, 2, 0.04f}), Vec3{0, 1, 0.28f}, Quat::Identity(), Vec3::One(), wood);
    // Board centres lie at 0.1, 0.6, 1.1 and 1.6; ProductTransform relies on this 0.5 spacing.
    for (int b = 0; b < 4; ++b)
        m.Add(shapes::Box({3, 0.04f, 0.6f}), Vec3{0, 0.1f + 0.5f * b, 0}, Quat::Identity(),
              Vec3::One(), wood);
    return m.Build();
}

// Five shelves to a row, 3.8 apart for a width of 3, with rows 4 apart. Shelf 7 is column 2 of row
// 1: x = -7.5 + 7.6 = 0.1, z = 6.
Mat4 ShelfTransform(int s) {
    const float x = -7.5f + float(s % 5) * 3.8f;
    const float z = 2.0f + float(s / 5) * 4.0f;
    return Mat4::TRS({x, 0, z}, Quat::Identity(), Vec3::One());
}

// Places a unit box, scaled to product size, in one of ten slots on one of four boards, so p must
// stay below 40.
Mat4 ProductTransform(int s, int p) {
    const Mat4 shelf = ShelfTransform(s);
    const int level = p / 10, slot = p % 10;
    // Product 27 is level 2, slot 7: x = 0.75, y = 0.12 + 1.0 + 0.15 = 1.27. Its height of 0.28
    // puts its base at 1.13, just above the board's top at 1.12.
    const Vec3 local{-1.35f + 0.3f * float(slot), 0.12f + 0.5f * float(level) + 0.15f, 0};
    return shelf * Mat4::TRS(local, Quat::Identity(), {0.22f, 0.28f, 0.3f});
}

}  // namespace

// Both modes place the same geometry with the same colours, so their timings compare ways of
// submitting one picture. The target size is read here, and Frame uses it for the projection and
// the HUD layout.
StoreScene::StoreScene(Renderer& renderer, bool mergeStatic)
    : renderer_(renderer), size_(renderer.TargetSize()) {
    const MeshData floor = shapes::Plane(24, 20, {0.82f, 0.82f, 0.78f, 1});
    const MeshData wall = shapes::Box({24, 3.5f, 0.2f}, {0.93f, 0.9f, 0.82f, 1});
    const MeshData sideWall = shapes::Box({0.2f, 3.5f, 20}, {0.93f, 0.9f, 0.82f, 1});
    const MeshData shelf = ShelfMesh();
    const MeshData product = shapes::Box({1, 1, 1});
    // Order matters: the first two transforms take the long wall mesh and the last two the side
    // wall, chosen by w < 2 below.
    const std::array<Mat4, 4> walls = {Mat4::TRS({0, 1.75f, 10}, Quat::Identity(), Vec3::One()),
                                       Mat4::TRS({0, 1.75f, -10}, Quat::Identity(), Vec3::One()),
                                       Mat4::TRS({-12, 1.75f, 0}, Quat::Identity(), Vec3::One()),
                                       Mat4::TRS({12, 1.75f, 0}, Quat::Identity(), Vec3::One())};
    const auto instance = [](MeshId mesh, const Mat4& model, Color tint = Color::White()) {
        MeshInstance i;
        i.mesh = mesh;
        i.model = model;
        i.tint = tint;
        return i;
    };
    // Everything static becomes one mesh with one instance. Product colours are given to the
    // merger because a single instance has only one tint to offer.
    if (mergeStatic) {
        MeshMerger store;
        store.Add(floor, Vec3{0, 0, 0});
        for (int w = 0; w < 4; ++w) store.Add(w < 2 ? wall : sideWall, walls[std::size_t(w)]);
        // A colour belongs to a whole board, since p / 10 is the level: shelf 4, level 3 takes (4
        // + 3) % 6 = 1. The other branch repeats this formula and must stay in step with it.
        for (int s = 0; s < kShelves; ++s) {
            store.Add(shelf, ShelfTransform(s));
            for (int p = 0; p < kProductsPerShelf; ++p)
                store.Add(product, ProductTransform(s, p),
                          kProductColors[std::size_t(s + p / 10) % kProductColors.size()]);
        }
        const MeshId id = renderer_.CreateMesh(store.Build());
        meshes_.push_back(id);
        statics_.push_back(instance(id, Mat4::Identity()));
    } else {
        const MeshId floorId = renderer_.CreateMesh(floor);
        const MeshId wallId = renderer_.CreateMesh(wall);
        const MeshId sideId = renderer_.CreateMesh(sideWall);
        const MeshId shelfId = renderer_.CreateMesh(shelf);
        const MeshId productId = renderer_.CreateMesh(product);
        // This list is what the destructor frees; statics_ only refers to the same ids, many times
        // over for products.
        meshes_ = {floorId, wallId, sideId, shelfId, productId};
        statics_.push_back(instance(floorId, Mat4::Identity()));
        for (int w = 0; w < 4; ++w)
            statics_.push_back(instance(w < 2 ? wallId : sideId, walls[std::size_t(w)]));
        for (int s = 0; s < kShelves; ++s) {
            statics_.push_back(instance(shelfId, ShelfTransform(s)));
            for (int p = 0; p < kProductsPerShelf; ++p)
                statics_.push_back(
                    instance(productId, ProductTransform(s, p),
                             kProductColors[std::size_t(s + p / 10) % kProductColors.size()]));
        }
    }
    // A shopper's 12 parts, each its own mesh so that they can move apart.
    shopperParts_ = {
        renderer_.CreateMesh(shapes::Capsule(0.22f, 0.7f, 3, 10)),  // torso
        renderer_.CreateMesh(shapes::Sphere(0.14f, 6, 10)),         // head
        renderer_.CreateMesh(shapes::Capsule(0.06f, 0.55f, 2, 8)),  // left arm
        renderer_.CreateMesh(shapes::Capsule(0.06f, 0.55f, 2, 8)),  // right arm
        renderer_.CreateMesh(shapes::Capsule(0.08f, 0.8f, 2, 8)),   // left leg
        renderer_.CreateMesh(shapes::Capsule(0.08f, 0.8f, 2, 8)),   // right leg
        renderer_.CreateMesh(shapes::Sphere(0.05f, 4, 8)),          // left hand
        renderer_.CreateMesh(shapes::Sphere(0.05f, 4, 8)),          // right hand
        renderer_.CreateMesh(shapes::Box({0.1f, 0.06f, 0.22f})),    // left foot
        renderer_.CreateMesh(shapes::Box({0.1f, 0.06f, 0.22f})),    // right foot
        renderer_.CreateMesh(shapes::Cylinder(0.16f, 0.08f, 10)),   // hat brim
        renderer_.CreateMesh(shapes::Cone(0.1f, 0.15f, 10)),        // hat top
    };
    font_ = renderer_.LoadFont("DejaVuSans", 22);
    bold_ = renderer_.LoadFont("DejaVuSans-Bold", 30);
    // A 32 x 32 image with four bytes per pixel.
    std::vector<std::uint8_t> pixels(32 * 32 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // i / 4 is the pixel, % 32 its column and the last / 4 its band, so bands are four columns
        // wide. Pixel 37 is column 5, band 1, which is odd and gets the darker red value.
        const bool stripe = ((i / 4) % 32 / 4) % 2 == 0;
        pixels[i] = stripe ? 240 : 60;
        pixels[i + 1] = 180;
        pixels[i + 2] = 40;
        pixels[i + 3] = 255;
    }
    icon_ = renderer_.CreateTexture(32, 32, pixels);
}

// Works for both modes, as meshes_ holds one id when merged and five otherwise.
StoreScene::~StoreScene() {
    for (MeshId m : meshes_) renderer_.DestroyMesh(m);
    for (MeshId m : shopperParts_) renderer_.DestroyMesh(m);
    renderer_.DestroyFont(font_);
    renderer_.DestroyFont(bold_);
    renderer_.DestroyTexture(icon_);
}

// The result depends only on t and what the constructor prepared, so equal times give equal
// frames. It is returned by value, which lets a caller clear the meshes or the UI without touching
// the scene.
RenderFrame StoreScene::Frame(float t) const {
    RenderFrame frame;
    // The view swings between -10 and 10 and back over 4 * pi, about 12.6 units of t, so the
    // visible set keeps changing.
    const Quat look = Quat::Euler(12, 10 * std::sin(t * 0.5f), 0);
    frame.camera.view = ViewMatrixFromPose({0, 1.65f, -8.5f}, look);
    frame.camera.projection = ProjectionMatrix(60, size_.x / size_.y, 0.1f, 100);
    // A copy, because the shoppers are appended to it below while statics_ must stay as built.
    frame.meshes = statics_;
    // Offsets of the 12 parts from a shopper's feet.
    static constexpr std::array<Vec3, 12> kParts = {{{0, 1.15f, 0},
                                                     {0, 1.65f, 0},
                                                     {-0.3f, 1.15f, 0},
                                                     {0.3f, 1.15f, 0},
                                                     {-0.1f, 0.42f, 0},
                                                     {0.1f, 0.42f, 0},
                                                     {-0.3f, 0.84f, 0},
                                                     {0.3f, 0.84f, 0},
                                                     {-0.1f, 0.03f, 0.05f},
                                                     {0.1f, 0.03f, 0.05f},
                                                     {0, 1.8f, 0},
                                                     {0, 1.9f, 0}}};
    for (int s = 0; s < kShoppers; ++s) {
        // The 0.7 offset per shopper keeps them from moving in step.
        const float phase = t * 0.3f + float(s) * 0.7f;
        // Two rows of ten, each shopper swaying up to 1 either side of its place. At t = 0 shopper
        // 13 has phase 9.1, so x = -3 + 0.32 = -2.68 and z = 5.
        const Vec3 feet{-9.0f + float(s % 10) * 2.0f + std::sin(phase), 0,
                        -4.0f + float(s / 10) * 9.0f};
        const Quat facing = Quat::Euler(0, phase * 40.0f, 0);
        const Color shirt = kProductColors[std::size_t(s) % kProductColors.size()];
        // kParts and shopperParts_ are parallel: index p means the same body part in both, and the
        // tint and outline tests below use those indices too. Reordering one means changing all of
        // them.
        for (std::size_t p = 0; p < kParts.size(); ++p) {
            MeshInstance part;
            part.mesh = shopperParts_[p];
            // The offset is turned by facing before it is added to the feet, and the part itself
            // turns equally, so the body rotates as one piece.
            part.model = Mat4::TRS(feet + facing * kParts[p], facing, Vec3::One());
            // Head and hands get the skin colour, the rest the shirt colour.
            part.tint = p == 1 || p == 6 || p == 7 ? Color{0.95f, 0.78f, 0.65f, 1} : shirt;
            // Only the first shopper's torso and head are outlined, so the outline path is
            // exercised by two instances per frame.
            if (s == 0 && p < 2) part.outline = Outline{{0.2f, 1, 0.3f, 1}, 3};
            frame.meshes.push_back(part);
        }
    }
    // Positions depend on the index alone, so the particles stand still from frame to frame.
    for (int i = 0; i < 30; ++i)
        frame.particles.push_back(
            {{std::sin(float(i)) * 2, 1.0f + 0.05f * float(i % 7), -3.0f + 0.1f * float(i)},
             {1, 0.9f, 0.3f, 0.8f},
             0.06f});

    // HUD: cash and respect panels, a product list with prices, buttons, a joystick, a radial
    // timer.
    UiDrawList& ui = frame.ui;
    // Items on the right are measured back from w and the lower ones from size_.y, so the layout
    // follows the target size.
    const float w = size_.x;
    ui.Add(UiRect{{20, 20, 260, 64}, {0, 0, 0, 0.55f}, 18});
    ui.Add(UiText{"<sprite=0> 12,450",
                  bold_,
                  30,
                  Color::White(),
                  {32, 20, 240, 64},
                  TextAlignH::Left,
                  TextAlignV::Middle,
                  false,
                  {TextIcon{{}, {1, 0.8f, 0.2f, 1}}}});
    ui.Add(UiRect{{w - 280, 20, 260, 64}, {0, 0, 0, 0.55f}, 18});
    ui.Add(UiImage{{w - 270, 28, 48, 48}, icon_});
    ui.Add(UiText{"Respect 87",
                  bold_,
                  26,
                  Color::White(),
                  {w - 210, 20, 180, 64},
                  TextAlignH::Right,
                  TextAlignV::Middle});
    ui.Add(UiRect{{w - 280, 92, 260, 14}, {1, 1, 1, 0.3f}, 7});
    // Drawn after the track of the same size so that it lies on top; 0.62 of 260 fills about 161
    // units.
    ui.Add(
        UiRect{{w - 280, 92, 260, 14}, {0.3f, 0.9f, 0.4f, 1}, 7, {FillMethod::Horizontal, 0.62f}});
    // The clip covers y from 120 to 540. Row 0 starts at 110 and row 9 ends at 546, so both are
    // cut, while rows 10 and 11 fall wholly outside yet are still submitted.
    ui.PushClip({20, 120, 300, 420});
    for (int row = 0; row < 12; ++row) {
        const float y = 120 + float(row) * 44 - 10;
        ui.Add(UiRect{{20, y, 300, 40}, {1, 1, 1, 0.85f}, 8});
        // The strings are built anew each frame, so their cost is part of Frame.
        ui.Add(UiText{"Product " + std::to_string(row + 1) + "  x" + std::to_string(3 + row),
                      font_,
                      20,
                      Color::Black(),
                      {30, y, 200, 40},
                      TextAlignH::Left,
                      TextAlignV::Middle});
        ui.Add(UiText{"<sprite=0>" + std::to_string(25 + row * 5),
                      font_,
                      20,
                      {0.1f, 0.5f, 0.1f, 1},
                      {220, y, 90, 40},
                      TextAlignH::Right,
                      TextAlignV::Middle,
                      false,
                      {TextIcon{{}, {1, 0.8f, 0.2f, 1}}}});
    }
    // Must match the push above, or the rest of the HUD would be clipped to the list.
    ui.PopClip();
    ui.Add(UiRect{{w / 2 - 300, size_.y - 140, 600, 90}, {1, 1, 1, 0.9f}, 24});
    ui.Add(UiText{"Drag each product across the scanner, then drop it into the basket.",
                  font_,
                  22,
                  {0.15f, 0.15f, 0.2f, 1},
                  {w / 2 - 290, size_.y - 140, 580, 90},
                  TextAlignH::Center,
                  TextAlignV::Middle});
    // A corner radius of half the side makes a circle. The knob shares its centre: 60 + 80 and 110
    // + 30 are both 140.
    ui.Add(UiRect{{60, size_.y - 220, 160, 160}, {1, 1, 1, 0.25f}, 80});
    ui.Add(UiRect{{110, size_.y - 170, 60, 60}, {1, 1, 1, 0.6f}, 30});
    // The dial fills once every 10 units of t and starts again: t = 13 gives 0.3.
    ui.Add(UiImage{{w - 140, size_.y - 240, 100, 100},
                   {},
                   {1, 0.4f, 0.3f, 0.9f},
                   {0, 0, 1, 1},
                   {FillMethod::Radial360, std::fmod(t * 0.1f, 1.0f)}});
    ui.Add(UiText{"42",
                  bold_,
                  34,
                  Color::White(),
                  {w - 140, size_.y - 240, 100, 100},
                  TextAlignH::Center,
                  TextAlignV::Middle});
    // Buttons 110 wide at steps of 120 leave gaps of 10, and the last ends 30 short of the right
    // edge.
    for (int b = 0; b < 3; ++b) {
        ui.Add(
            UiRect{{w - 380 + float(b) * 120, size_.y - 120, 110, 60}, {0.2f, 0.5f, 0.95f, 1}, 14});
        ui.Add(UiText{b == 0   ? "Shop"
                      : b == 1 ? "Order"
                               : "Pause",
                      bold_,
                      22,
                      Color::White(),
                      {w - 380 + float(b) * 120, size_.y - 120, 110, 60},
                      TextAlignH::Center,
                      TextAlignV::Middle});
    }
    return frame;
}

}  // namespace sup::bench
