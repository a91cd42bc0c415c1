// The store's fixtures: floor, walls, shelves, the counter with its scanner and basket, the
// laptop and signs.
#include <algorithm>
#include <cmath>

#include "assets/models/StoreModelParts.h"
#include "platform/render/MeshMerger.h"
#include "platform/render/MeshShapes.h"

namespace sup::models {

namespace {

// A neutral grey at full alpha, because alpha short of 1 would make the surface glow.
constexpr Color kShade(float v) {
    return {v, v, v, 1};
}

const Color kDarkTrim{0.22f, 0.22f, 0.24f, 1};

MeshData Block(Vec3 size) {
    return shapes::Box(size);
}

}  // namespace

ModelMeshes FloorTiles(Vec3 size) {
    // One-metre tiles in two shades over a slab, so walking shows on the floor.
    MeshMerger tiles;
    const float tile = 1.0f;
    // Rounding up and then dividing the size by the count makes whole tiles fit exactly: 10.4 m
    // gives 11 tiles of about 0.945 m. The lower bound keeps the division off zero; beyond 200 m
    // the tiles grow instead of multiplying.
    const int nx = std::clamp(int(std::ceil(size.x / tile)), 1, 200);
    const int nz = std::clamp(int(std::ceil(size.z / tile)), 1, 200);
    const float w = size.x / nx, d = size.z / nz;
    const float top = size.y / 2;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            // The half step puts each tile at the centre of its cell, and the extra millimetre
            // lifts it off the slab's top so the two surfaces do not flicker.
            const Vec3 at{-size.x / 2 + (i + 0.5f) * w, top + 0.001f, -size.z / 2 + (j + 0.5f) * d};
            tiles.Add(shapes::Plane(w * 0.985f, d * 0.985f), at, Quat{}, Vec3::One(),
                      kShade((i + j) % 2 ? 0.93f : 1.0f));
        }
    tiles.Add(Block(size), Vec3{}, Quat{}, Vec3::One(), kShade(0.8f));  // grout shows between
    ModelMeshes m;
    // Everything goes into the tinted mesh, so the whole floor follows the renderer's colour.
    m.tinted = tiles.Build();
    return m;
}

ModelMeshes Wall(Vec3 size) {
    MeshMerger wall, trim;
    wall.Add(Block(size));
    // Skirting board along both faces, and a darker band at eye height.
    const float skirt = std::min(0.12f, size.y * 0.2f);
    // The longer horizontal side is the wall's run and the other its thickness; a square footprint
    // counts as running along x.
    const bool alongX = size.x >= size.z;
    // Only the thickness grows, by 3 cm, so the board stands 1.5 cm out of both faces while its
    // ends stay flush with neighbouring walls.
    const Vec3 skirtSize =
        alongX ? Vec3{size.x, skirt, size.z + 0.03f} : Vec3{size.x + 0.03f, skirt, size.z};
    trim.Add(Block(skirtSize), Vec3{0, -size.y / 2 + skirt / 2, 0}, Quat{}, Vec3::One(),
             {0.45f, 0.38f, 0.32f, 1});
    const Vec3 bandSize =
        alongX ? Vec3{size.x, 0.08f, size.z + 0.02f} : Vec3{size.x + 0.02f, 0.08f, size.z};
    wall.Add(Block(bandSize), Vec3{0, -size.y / 2 + 1.1f, 0}, Quat{}, Vec3::One(), kShade(0.82f));
    // Panel seams every 1.2 m on both faces.
    const float length = alongX ? size.x : size.z, thick = alongX ? size.z : size.x;
    // The 0.3 m margin keeps a seam from landing close to the far end. A 6 m wall gets four, at
    // -1.8, -0.6, 0.6 and 1.8.
    for (float at = -length / 2 + 1.2f; at < length / 2 - 0.3f; at += 1.2f) {
        // Shortened by 0.2 m and raised by 0.1 m, a seam runs from 0.2 m above the foot, clear of
        // the skirting, to the wall's top.
        const Vec3 seam = alongX ? Vec3{0.015f, size.y - 0.2f, thick + 0.01f}
                                 : Vec3{thick + 0.01f, size.y - 0.2f, 0.015f};
        wall.Add(Block(seam), alongX ? Vec3{at, 0.1f, 0} : Vec3{0, 0.1f, at}, Quat{}, Vec3::One(),
                 kShade(0.88f));
    }
    // Long walls along x (the shop front, the back) have windows: framed, bright with daylight.
    if (alongX && size.x >= 6 && size.y >= 2.6f) {
        // Rounding down leaves each window at least 3.2 m of wall, more than its 1.9 m frame. A 10
        // m wall gets three, centred at about -3.33, 0 and 3.33.
        const int count = int(size.x / 3.2f);
        for (int i = 0; i < count; ++i) {
            const float x = -size.x / 2 + (i + 0.5f) * size.x / count;
            // The frame spans 0.85 m to 2.35 m above the foot, which is why walls under 2.6 m get
            // no windows.
            const Vec3 at{x, -size.y / 2 + 1.6f, 0};
            // Frame, pane and middle bar are solid boxes through the wall, each 2 cm deeper than
            // the last. The later one therefore shows in front on both faces, with no hole cut in
            // the wall.
            trim.Add(Block({1.9f, 1.5f, size.z + 0.04f}), at, Quat{}, Vec3::One(), kShade(0.75f));
            trim.Add(Block({1.75f, 1.35f, size.z + 0.06f}), at, Quat{}, Vec3::One(),
                     {0.7f, 0.84f, 0.95f, 0.45f});
            trim.Add(Block({0.05f, 1.35f, size.z + 0.08f}), at, Quat{}, Vec3::One(), kShade(0.75f));
        }
    }
    return {wall.Build(), trim.Build()};
}

ModelMeshes ShelfUnit(Vec3 size) {
    // Two side uprights, a back panel, a plinth and four boards, all in the shelf's colour.
    MeshMerger shelf, trim;
    // Capped at a tenth of the width, so the uprights of a narrow shelf do not fill it.
    const float t = std::min(0.05f, size.x * 0.1f);
    const float w = size.x, h = size.y, d = size.z;
    for (float side : {-1.0f, 1.0f})
        shelf.Add(Block({t, h, d}), Vec3{side * (w / 2 - t / 2), 0, 0}, Quat{}, Vec3::One(),
                  kShade(0.82f));
    // Shorter by t and raised by half of it, the panel ends flush with the top and stops t above
    // the floor, behind the plinth.
    shelf.Add(Block({w - 2 * t, h - t, 0.03f}), Vec3{0, t / 2, -d / 2 + 0.015f}, Quat{},
              Vec3::One(), kShade(0.7f));
    const float plinth = std::min(0.12f, h * 0.1f);
    shelf.Add(Block({w - 2 * t, plinth, d * 0.95f}), Vec3{0, -h / 2 + plinth / 2, 0}, Quat{},
              Vec3::One(), kShade(0.6f));
    constexpr int kBoards = 4;
    const float usable = h - plinth;
    for (int i = 0; i < kBoards; ++i) {
        // Dividing by the number of boards leaves an equal space above the last one, under the
        // cap. At height 2 the plinth is 0.12 and the boards sit at -0.88, -0.41, 0.06 and 0.53.
        const float y = -h / 2 + plinth + usable * float(i) / kBoards;
        // The 1 cm shift makes the board start exactly at the back panel's front face and end 1 cm
        // short of the shelf's front.
        shelf.Add(Block({w - 2 * t, 0.03f, d - 0.04f}), Vec3{0, y, 0.01f}, Quat{}, Vec3::One(),
                  kShade(1.0f));
        // Price rail on the board's front edge.
        trim.Add(Block({w - 2 * t, 0.035f, 0.012f}), Vec3{0, y - 0.005f, d / 2 - 0.02f}, Quat{},
                 Vec3::One(), {0.95f, 0.95f, 0.92f, 1});
    }
    shelf.Add(Block({w, 0.03f, d}), Vec3{0, h / 2 - 0.015f, 0}, Quat{}, Vec3::One(), kShade(0.82f));
    return {shelf.Build(), trim.Build()};
}

ModelMeshes Counter(Vec3 size) {
    MeshMerger body, trim;
    const float top = std::min(0.05f, size.y * 0.1f);
    const float kick = std::min(0.08f, size.y * 0.1f);
    // The body fills the height between kick and top, so its centre moves by half their
    // difference. At height 1 they are 0.08 and 0.05, and the body runs from -0.42 to 0.45.
    body.Add(Block({size.x, size.y - top - kick, size.z * 0.94f}), Vec3{0, (kick - top) / 2, 0},
             Quat{}, Vec3::One(), kShade(0.85f));
    body.Add(Block({size.x + 0.04f, top, size.z + 0.04f}), Vec3{0, size.y / 2 - top / 2, 0}, Quat{},
             Vec3::One(), kShade(1.0f));
    trim.Add(Block({size.x * 0.98f, kick, size.z * 0.9f}), Vec3{0, -size.y / 2 + kick / 2, 0},
             Quat{}, Vec3::One(), kDarkTrim);
    // The belt that brings the goods to the scanner, with a roller at each end.
    const float beltL = size.x * 0.45f, beltX = -size.x / 2 + 0.15f + beltL / 2;
    // The belt starts 0.15 m in from the -x end and lies on the worktop, so it rises above the
    // given size. On a 3 m counter it runs from -1.35 to 0.
    trim.Add(Block({beltL, 0.012f, size.z * 0.6f}), Vec3{beltX, size.y / 2 + 0.006f, 0}, Quat{},
             Vec3::One(), {0.1f, 0.1f, 0.11f, 1});
    // Cylinders stand upright by default; the quarter turn about x lays the rollers across the
    // belt, along z.
    for (float end : {-1.0f, 1.0f})
        trim.Add(shapes::Cylinder(0.02f, size.z * 0.62f, 8),
                 Vec3{beltX + end * beltL / 2, size.y / 2 + 0.008f, 0},
                 Quat::AngleAxis(90, Vec3::Right()), Vec3::One(), {0.6f, 0.62f, 0.65f, 1});
    // Panels on the customer's side.
    const int panels = std::max(1, int(size.x / 1.0f));
    for (int i = 0; i < panels; ++i) {
        const float pw = size.x / panels;
        // The customer's side is -z. The panel is sunk 5 mm into the body's face and stands 15 mm
        // out, so no faces coincide.
        body.Add(Block({pw * 0.86f, (size.y - top - kick) * 0.7f, 0.02f}),
                 Vec3{-size.x / 2 + (i + 0.5f) * pw, (kick - top) / 2, -size.z * 0.47f - 0.005f},
                 Quat{}, Vec3::One(), kShade(0.72f));
    }
    return {body.Build(), trim.Build()};
}

ModelMeshes Scanner(Vec3 size) {
    MeshMerger body, trim;
    body.Add(Block(size));
    // Glass window on top with the red scan line across it.
    trim.Add(Block({size.x * 0.7f, 0.01f, size.z * 0.6f}), Vec3{0, size.y / 2 + 0.004f, 0}, Quat{},
             Vec3::One(), {0.12f, 0.16f, 0.2f, 1});
    // The line rests exactly on the glass, whose top is 9 mm above the body. Its width never falls
    // below 6 mm, so it stays visible on a small scanner.
    trim.Add(Block({size.x * 0.66f, 0.004f, std::max(0.006f, size.z * 0.03f)}),
             Vec3{0, size.y / 2 + 0.011f, 0}, Quat{}, Vec3::One(), {1, 0.15f, 0.1f, 1});
    return {body.Build(), trim.Build()};
}

ModelMeshes Basket(Vec3 size) {
    MeshMerger basket, trim;
    // Walls are 5% of the shorter side, up to 1.5 cm: a 0.2 m side gives 1 cm. They are built
    // inward, so the outside keeps the given size, and the top stays open.
    const float t = std::min(0.015f, std::min(size.x, size.z) * 0.05f);
    basket.Add(Block({size.x, t, size.z}), Vec3{0, -size.y / 2 + t / 2, 0});
    for (float side : {-1.0f, 1.0f}) {
        basket.Add(Block({t, size.y, size.z}), Vec3{side * (size.x / 2 - t / 2), 0, 0}, Quat{},
                   Vec3::One(), kShade(0.85f));
        basket.Add(Block({size.x, size.y, t}), Vec3{0, 0, side * (size.z / 2 - t / 2)}, Quat{},
                   Vec3::One(), kShade(0.9f));
        // Handles folded down on the long sides.
        trim.Add(Block({size.x * 0.5f, 0.015f, 0.02f}),
                 Vec3{0, size.y / 2 + 0.01f, side * (size.z / 2 - 0.02f)}, Quat{}, Vec3::One(),
                 kDarkTrim);
    }
    return {basket.Build(), trim.Build()};
}

ModelMeshes Laptop(Vec3 size) {
    // Base and lid in the laptop's colour; the lid stands open at the back (-z) with its screen
    // facing forward.
    MeshMerger body, trim;
    const float base = std::max(0.01f, size.y * 0.1f);
    body.Add(Block({size.x, base, size.z}), Vec3{0, -size.y / 2 + base / 2, 0});
    trim.Add(Block({size.x * 0.85f, 0.004f, size.z * 0.45f}),
             Vec3{0, -size.y / 2 + base + 0.002f, size.z * 0.12f}, Quat{}, Vec3::One(), kDarkTrim);
    // The lid is limited by the height left above the base and by the base's depth, so it is never
    // longer than the base it would close over.
    const float lidH = std::min(size.y - base, size.z) * 0.95f;
    // A negative turn about x leans the lid's top back, towards -z.
    const Quat tilt = Quat::AngleAxis(-12, Vec3::Right());
    const Vec3 hinge{0, -size.y / 2 + base, -size.z / 2 + 0.01f};
    // Going half the lid's height along the tilted direction keeps its lower edge on the hinge; an
    // untilted offset would pull it away.
    const Vec3 lidCentre = hinge + tilt * Vec3{0, lidH / 2, 0};
    body.Add(Block({size.x, lidH, 0.012f}), lidCentre, tilt);
    // The offset is tilted with the lid. At 8 mm, the 4 mm screen sits right on the front of the
    // 12 mm lid.
    trim.Add(Block({size.x * 0.88f, lidH * 0.82f, 0.004f}), lidCentre + tilt * Vec3{0, 0, 0.008f},
             tilt, Vec3::One(), {0.35f, 0.65f, 0.95f, 1});
    return {body.Build(), trim.Build()};
}

ModelMeshes Sign(Vec3 size) {
    MeshMerger board, frame;
    board.Add(Block({size.x * 0.92f, size.y * 0.84f, size.z}));
    // Taken from the shorter side, so the border is equally wide all round: a 1 by 0.5 sign gets
    // 0.04.
    const float f = std::min(size.x, size.y) * 0.08f;
    // The frame stands 5 mm out of both faces. The stripes below are 4 mm deeper still and pass
    // right through the board, so they show on either side.
    const float depth = size.z + 0.01f;
    for (float side : {-1.0f, 1.0f}) {
        frame.Add(Block({size.x, f, depth}), Vec3{0, side * (size.y / 2 - f / 2), 0}, Quat{},
                  Vec3::One(), {0.85f, 0.45f, 0.1f, 1});
        frame.Add(Block({f, size.y, depth}), Vec3{side * (size.x / 2 - f / 2), 0, 0}, Quat{},
                  Vec3::One(), {0.85f, 0.45f, 0.1f, 1});
    }
    // Two stripes of "lettering" so the board reads as a sign from afar.
    for (float row : {0.15f, -0.15f})
        frame.Add(Block({size.x * 0.6f, size.y * 0.1f, depth + 0.004f}), Vec3{0, row * size.y, 0},
                  Quat{}, Vec3::One(), kDarkTrim);
    return {board.Build(), frame.Build()};
}

}  // namespace sup::models
