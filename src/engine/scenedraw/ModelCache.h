#pragma once
// The meshes of the procedural models (the game's library, then the engine's own shapes), made
// through the renderer once per (model, size) and kept while they are drawn. A model not drawn for
// a while is released, so sizes that change over time do not pile up meshes.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/scenedraw/FacetSplit.h"
#include "engine/scenedraw/LabelPainter.h"
#include "engine/scenedraw/ViewFrustum.h"
#include "platform/anim/HumanoidBone.h"
#include "platform/core/Math.h"
#include "platform/render/MeshData.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/ModelMeshes.h"
#include "platform/render/RenderHandles.h"

namespace sup {

class Renderer;

// The handles of a model; either may be none (the model has no such part).
struct CachedModel {
    MeshId body;                // the tinted and own-colour parts in one mesh (by its tint weights)
    bool borrowedBody = false;  // the body belongs to another model's entry
    MeshId labelled;
    TextureId label;     // painted once per recipe, shared by every model that shows it
    LocalBounds bounds;  // of all meshes, blend-shape targets included
};

class ModelCache {
  public:
    // Frames a model may go undrawn before its meshes are released.
    static constexpr std::uint64_t kIdleFrames = 600;

    ModelCache(Renderer& renderer, ModelLibrary library);
    ~ModelCache();
    ModelCache(const ModelCache&) = delete;
    ModelCache& operator=(const ModelCache&) = delete;

    // The model's meshes at that size, made now when missing. An unknown model name is
    // warned about once and drawn as a box.
    const CachedModel& Model(std::string_view name, Vec3 size);
    // The model's look at `distance` metres: its distant look when it has one and is that far.
    const CachedModel& Model(std::string_view name, Vec3 size, float distance);
    // Whether the library builds the model bone by bone for a humanoid rig.
    bool IsRigged(std::string_view name) const;
    // How the model sits in the light (the engine's own shapes: casting, no contact shadow).
    ModelLibrary::Traits Traits(std::string_view name) const;
    std::size_t labelCount() const { return labels_.size(); }
    // One bone's part of a rigged model of this height, seen from `distance` metres: the
    // model's distant part when it has one and is that far (the shadow map asks from afar).
    const CachedModel& Bone(std::string_view name, HumanoidBone bone, float height,
                            float distance = 0);
    // The part the bone casts into the key light's shadow map: the model's shadow part, else
    // its distant one, else its close one.
    const CachedModel& ShadowBone(std::string_view name, HumanoidBone bone, float height);

    // A distant look's body with only the faces turned towards `eye` (in the model's own
    // frame); `body` itself when it was not split into facets.
    MeshId FacingEye(MeshId body, Vec3 eye);

    // Ends a frame: releases what went undrawn for kIdleFrames frames.
    void EndFrame();
    std::size_t modelCount() const { return entries_.size(); }
    std::size_t meshCount() const;  // distinct meshes made and alive

  private:
    // Which of a model's looks an entry holds: the whole model, its distant look, or one bone's
    // part (its index, past kDistantBone for the distant part, past kShadowBone for the
    // shadow's).
    static constexpr int kWhole = -1, kDistant = -2, kDistantBone = 1000, kShadowBone = 2000;
    // Name, look, and the size in millimetres (so float noise does not make new entries). Looked
    // up by a view of it, so the thousands of lookups a frame make no strings.
    struct KeyView {
        std::string_view name;
        int look = kWhole;
        int x = 0, y = 0, z = 0;
        bool operator==(const KeyView&) const = default;
    };
    struct Key {
        std::string name;
        int look = kWhole;
        int x = 0, y = 0, z = 0;
        KeyView View() const { return {name, look, x, y, z}; }
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(k.View()); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView View(const KeyView& k) { return k; }
        static KeyView View(const Key& k) { return k.View(); }
        bool operator()(const auto& a, const auto& b) const { return View(a) == View(b); }
    };
    struct Entry {
        CachedModel meshes;
        std::uint64_t lastUsed = 0;
    };
    const CachedModel& WithBorrowedBody(const ModelLibrary::Entry& model, Vec3 size, float distance,
                                        const CachedModel& own);
    // The entry of `key`, built by `build()` (giving ModelMeshes) when missing.
    template <typename BuildMeshes>
    const CachedModel& Find(const KeyView& key, const BuildMeshes& build);
    // Made once however many entries hold the same mesh: the left and the right limb, the same
    // part of people of one build. Each draw call costs the software rasteriser dearly, and
    // instances of one mesh go in one.
    MeshId Upload(const std::string& what, const MeshData& mesh);
    void ReleaseMesh(MeshId mesh);
    TextureId Label(const std::vector<LabelRecipe>& recipes);
    // Splits a distant look's body into facets, once per mesh.
    void AddFacets(MeshId body, const MeshData& mesh);
    void Release(Entry& entry);

    Renderer& renderer_;
    ModelLibrary library_;
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
    struct SharedMesh {
        MeshData data;
        MeshId id;
        int users = 0;
    };
    std::unordered_map<std::uint64_t, std::vector<SharedMesh>> meshes_;  // by their content's hash
    std::unordered_map<MeshId, std::uint64_t> meshHashes_;
    struct Facets {
        MeshData mesh;
        FacetSplit split;
        std::vector<std::pair<std::uint32_t, MeshId>> variants;  // by facet mask
    };
    std::unordered_map<MeshId, Facets> facets_;  // by the body mesh they split
    std::map<std::string, bool, std::less<>> warnedNames_;
    LabelPainter painter_;
    // Labels stay for the renderer's life: a catalogue's worth is small, and painting is not.
    std::vector<std::pair<std::vector<LabelRecipe>, TextureId>> labels_;
    std::uint64_t frame_ = 0;
};

}  // namespace sup
