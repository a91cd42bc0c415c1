#pragma once
// The gallery: pictures of the store from fixed viewpoints (outside the entrance, the doors
// from inside, the aisles, a shelf up close, the counter, the laptop, and the store busy with
// customers), each at 1280x720 and 2400x1080, without the HUD, so a change to the look can be
// reviewed picture by picture. Every shelf is shown stocked. Then the marketplace screen on the
// laptop, its cards showing the products' own models, at the same two sizes.

#include <functional>
#include <string>
#include <vector>

#include "platform/render/RenderFrame.h"

namespace sup {

class GameHost;
class Renderer;

struct GalleryResult {
    std::vector<std::string> pictures;  // paths written, in order
    std::vector<std::string> notes;     // what could not be done, and why
    bool ok() const { return !pictures.empty() && notes.empty(); }
};

class GalleryScript {
  public:
    // `buildFrame` describes the game's current state as seen through a camera.
    using BuildFrame = std::function<RenderFrame(const RenderCamera&)>;
    // `buildScreen` describes the game as the player sees it, screens included; without it
    // the screens are not pictured.
    using BuildScreen = std::function<RenderFrame()>;
    GalleryScript(GameHost& host, Renderer& renderer, BuildFrame buildFrame,
                  BuildScreen buildScreen = {});

    // Writes the pictures into `folder` (made when missing).
    GalleryResult Run(const std::string& folder);

    struct Viewpoint {
        std::string name;
        Vec3 eye;
        Vec3 target;
        float fieldOfView = 60;
    };

  private:
    void Step(double seconds);
    void ShowAllShelves();
    bool WaitForCustomers(int wanted, double maxSeconds);
    void AddShoppers(int count);
    std::vector<Viewpoint> StoreViewpoints() const;
    void Picture(const std::string& folder, const Viewpoint& view, GalleryResult& result);
    // The marketplace open over the store, as the player's screen shows it.
    void MarketPlacePictures(const std::string& folder, GalleryResult& result);

    GameHost& host_;
    Renderer& renderer_;
    BuildFrame buildFrame_;
    BuildScreen buildScreen_;
};

}  // namespace sup
