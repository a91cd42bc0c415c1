#pragma once
// A store-like frame for measuring the renderer: floor, walls, 13 shelves stocked with product
// boxes, 20 shoppers built of parts, and a HUD of about 60 UI commands with text.

#include <vector>

#include "platform/render/RenderFrame.h"
#include "platform/render/Renderer.h"

namespace sup::bench {

class StoreScene {
  public:
    // `mergeStatic` merges floor, walls, shelves and products into one mesh (static batching);
    // otherwise each is its own instance of a shared mesh.
    StoreScene(Renderer& renderer, bool mergeStatic);
    ~StoreScene();
    StoreScene(const StoreScene&) = delete;
    StoreScene& operator=(const StoreScene&) = delete;

    // The frame at time t (the shoppers walk, the camera turns a little).
    RenderFrame Frame(float t) const;

  private:
    Renderer& renderer_;
    std::vector<MeshId> meshes_;
    std::vector<MeshInstance> statics_;
    std::vector<MeshId> shopperParts_;
    FontId font_, bold_;
    TextureId icon_;
    Vec2 size_;
};

}  // namespace sup::bench
