#pragma once
// The models a scene is drawn with, by the name a MeshRenderer gives: how each is built at a
// size (full extents in metres), and for a rigged figure also one part per humanoid bone in
// that bone's own frame, so the figure moves with its rig. The game fills one; the engine's
// own shapes (box, primitives, products) need no entry.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/anim/HumanoidBone.h"
#include "platform/core/Math.h"
#include "platform/render/ModelMeshes.h"

namespace sup {

// A box of a model, in fractions of its size (-0.5 .. 0.5 on each axis).
struct ModelBox {
    Vec3 min, max;
};

// How a model sits in the light, and what it hides.
struct ModelTraits {
    bool castsShadow = true;  // floors and ceilings do not
    // False: nothing casts onto it (a ceiling: the key light shines from above, and what its
    // faces show looks down), so its pixels skip the shadow map.
    bool receivesShadow = true;
    float contactShadow = 0;  // 0..1: darkening of the ground under it (people, carts)
    float farDistance = 0;    // beyond this many metres the distant look is drawn (0: none)
    // A part nothing shows through (a shelf's back panel): small things wholly behind it from
    // the eye are not drawn. None: it hides nothing.
    std::optional<ModelBox> solid;
};

class ModelLibrary {
  public:
    using Traits = ModelTraits;
    using Build = std::function<ModelMeshes(Vec3 size)>;
    using BuildBone = std::function<ModelMeshes(HumanoidBone bone, float height)>;

    struct Entry {
        Build build;
        BuildBone bone;  // empty for a model without a rig
        Traits traits;
        Build distant;  // a cheaper look for far away; empty for none
        // The model whose body (tinted and own-colour parts) this one draws as its own, so
        // models that differ only in their label share one mesh and one draw; empty for none.
        std::string bodyOf;
        // A rigged figure's cheaper parts for far away; empty for none.
        BuildBone distantBone;
        // Its coarsest parts, for the key light's shadow map; empty: the distant parts (or the
        // close ones) cast.
        BuildBone shadowBone;
    };

    void Add(std::string name, Build build, BuildBone bone = {}, Traits traits = {},
             BuildBone distantBone = {}, BuildBone shadowBone = {}) {
        entries_[std::move(name)] =
            Entry{std::move(build),       std::move(bone),      traits, {}, {},
                  std::move(distantBone), std::move(shadowBone)};
    }
    void Add(std::string name, Build build, Traits traits) {
        Add(std::move(name), std::move(build), {}, traits);
    }
    // A model with a cheaper look drawn beyond traits.farDistance; `bodyOf` names a model
    // whose body it borrows (its own builds then give the labelled part only).
    void AddWithDistantLook(std::string name, Build build, Build distant, Traits traits,
                            std::string bodyOf = {}) {
        entries_[std::move(name)] =
            Entry{std::move(build), {}, traits, std::move(distant), std::move(bodyOf)};
    }
    // Null when the library has no model of that name.
    const Entry* Find(std::string_view name) const {
        const auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }

  private:
    // Looked up by name for every object drawn, every frame: hashed, and without a string made.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>()(name);
        }
    };
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries_;
};

}  // namespace sup
