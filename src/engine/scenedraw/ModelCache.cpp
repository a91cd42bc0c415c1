/*
 * Turns a model's name, look and size into renderer handles, building on the first request and
 * answering from entries_ afterwards. Every lookup goes through Find, which builds a missing
 * entry, sends its parts through Upload and stamps it with the current frame. Upload shares meshes
 * of equal content and counts their users, so each handle it gives out is paired with one
 * ReleaseMesh. Distant bodies may also get facets, from which FacingEye makes reduced meshes that
 * live as long as the body. EndFrame advances the frame count and drops idle entries, so a
 * returned reference must not be kept past it.
 */
#include "engine/scenedraw/ModelCache.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

#include "engine/scenedraw/ModelBuilders.h"
#include "platform/core/Log.h"
#include "platform/render/MeshMerger.h"
#include "platform/render/Renderer.h"

namespace sup {

namespace {

// Sizes become whole millimetres for the key: 1.2004 and -1.2 both give 1200. A non-finite size
// gives 0, since lround has no defined result for it.
int Millimetres(float metres) {
    if (!std::isfinite(metres)) return 0;
    return static_cast<int>(std::lround(std::fabs(metres) * 1000.0f));
}

// Greater than any finite farDistance, so Bone picks the distant part whenever the model has one
// in use.
constexpr float kFromAfar = std::numeric_limits<float>::infinity();

float Metres(int millimetres) {
    return static_cast<float>(millimetres) / 1000.0f;
}

// One mesh for both parts, one draw instead of two: the painted part takes the tint, the
// own-colour part keeps its colours.
MeshData Body(const ModelMeshes& meshes) {
    if (meshes.fixed.positions.empty()) return meshes.tinted;
    MeshData own = meshes.fixed;
    // Weight 0 keeps the tint off these vertices once they share a mesh and a draw with the
    // painted ones.
    own.tintWeights.assign(own.positions.size(), 0.0f);
    if (meshes.tinted.positions.empty()) return own;
    MeshMerger merger;
    merger.Add(meshes.tinted).Add(own);
    return merger.Build();
}

template <typename T>
std::uint64_t HashBytes(std::uint64_t h, const std::vector<T>& values) {
    const auto* p = reinterpret_cast<const unsigned char*>(values.data());
    for (std::size_t i = 0; i < values.size() * sizeof(T); ++i) h = (h ^ p[i]) * 1099511628211ull;
    // Mixing in the length marks where one array ends, so the same bytes split differently between
    // neighbouring arrays hash differently.
    return (h ^ values.size()) * 1099511628211ull;
}

std::uint64_t HashMesh(const MeshData& m) {
    std::uint64_t h = 14695981039346656037ull;
    h = HashBytes(h, m.positions);
    h = HashBytes(h, m.normals);
    h = HashBytes(h, m.colors);
    h = HashBytes(h, m.indices);
    h = HashBytes(h, m.blendTargetPositions);
    h = HashBytes(h, m.uvs);
    return HashBytes(h, m.tintWeights);
}

template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Decides whether two meshes are shared; an equal hash only narrows the search. An array added to
// MeshData must be compared here too, or meshes differing only in it would be drawn as one.
bool SameMesh(const MeshData& a, const MeshData& b) {
    return SameBytes(a.positions, b.positions) && SameBytes(a.normals, b.normals) &&
           SameBytes(a.colors, b.colors) && SameBytes(a.indices, b.indices) &&
           SameBytes(a.blendTargetPositions, b.blendTargetPositions) &&
           SameBytes(a.uvs, b.uvs) && SameBytes(a.tintWeights, b.tintWeights);
}

void AddBounds(const MeshData& mesh, LocalBounds& bounds) {
    for (const Vec3& p : mesh.positions) bounds.Add(p);
    for (const Vec3& p : mesh.blendTargetPositions) bounds.Add(p);
}

}  // namespace

// The renderer is held by reference and used again in the destructor, so it must outlive the
// cache.
ModelCache::ModelCache(Renderer& renderer, ModelLibrary library)
    : renderer_(renderer), library_(std::move(library)) {}

ModelCache::~ModelCache() {
    for (auto& [key, entry] : entries_) Release(entry);
    for (auto& [recipe, texture] : labels_)
        if (texture.IsValid()) renderer_.DestroyTexture(texture);
}

void ModelCache::Release(Entry& entry) {
    // A borrowed body is counted for the lender's entry alone; releasing it here as well would
    // take away a user that was never added.
    if (!entry.meshes.borrowedBody) ReleaseMesh(entry.meshes.body);
    ReleaseMesh(entry.meshes.labelled);
    entry.meshes = {};
}

TextureId ModelCache::Label(const std::vector<LabelRecipe>& recipes) {
    for (const auto& [known, texture] : labels_)
        if (known == recipes) return texture;
    const LabelImage image = painter_.PaintAtlas(recipes);
    // The result is stored even when the renderer refuses it, so a bad label is painted and
    // reported once, not on each request.
    const TextureId texture = renderer_.CreateTexture(image.width, image.height, image.rgba);
    if (!texture.IsValid())
        log::Error("Scene drawing: the renderer refused the label of \"" + recipes.front().text +
                   "\"");
    labels_.emplace_back(recipes, texture);
    return texture;
}

MeshId ModelCache::Upload(const std::string& what, const MeshData& mesh) {
    if (mesh.positions.empty()) return {};
    const std::uint64_t hash = HashMesh(mesh);
    // This creates the bucket when the hash is new, which is why a refused mesh has to remove an
    // empty one again below.
    std::vector<SharedMesh>& alike = meshes_[hash];
    for (SharedMesh& known : alike)
        if (SameMesh(known.data, mesh)) {
            ++known.users;
            return known.id;
        }
    const MeshId id = renderer_.CreateMesh(mesh);
    if (!id.IsValid()) {
        log::Error("Scene drawing: the renderer refused the mesh of " + what);
        if (alike.empty()) meshes_.erase(hash);
        return id;
    }
    // The cache keeps its own copy of the mesh data, needed to compare later uploads byte by byte.
    alike.push_back({mesh, id, 1});
    meshHashes_[id] = hash;
    return id;
}

void ModelCache::ReleaseMesh(MeshId mesh) {
    const auto hash = meshHashes_.find(mesh);
    // Handles that Upload did not give out, such as the empty one of a missing part, end here, so
    // callers need not check.
    if (hash == meshHashes_.end()) return;
    std::vector<SharedMesh>& alike = meshes_[hash->second];
    for (auto it = alike.begin(); it != alike.end(); ++it) {
        if (it->id != mesh) continue;
        // Other entries still draw this mesh, so it stays, and its facets with it.
        if (--it->users > 0) return;
        renderer_.DestroyMesh(mesh);
        alike.erase(it);
        break;
    }
    if (alike.empty()) meshes_.erase(hash->second);
    meshHashes_.erase(hash);
    if (const auto split = facets_.find(mesh); split != facets_.end()) {
        // The variants are moved out and the facets erased before the recursion, which may itself
        // erase from facets_ and meshes_. Each variant holds one user, taken in FacingEye.
        const auto variants = std::move(split->second.variants);
        facets_.erase(split);
        for (const auto& [mask, variant] : variants) ReleaseMesh(variant);
    }
}

void ModelCache::AddFacets(MeshId body, const MeshData& mesh) {
    // Entries that share a body mesh share its split, made by whichever came first.
    if (!body.IsValid() || facets_.contains(body)) return;
    if (auto split = FacetSplit::Of(mesh)) facets_.emplace(body, Facets{mesh, *split, {}});
}

MeshId ModelCache::FacingEye(MeshId body, Vec3 eye) {
    const auto it = facets_.find(body);
    if (it == facets_.end()) return body;
    Facets& facets = it->second;
    const std::uint32_t mask = facets.split.FacingMask(eye);
    // None facing: the eye is inside, where culling leaves nothing either way.
    if (mask == facets.split.AllFacets() || mask == 0) return body;
    for (const auto& [known, variant] : facets.variants)
        if (known == mask) return variant;
    // Upload does not touch facets_, so the reference held here stays good. A refused variant is
    // not remembered: the whole body is drawn and the next call tries again.
    const MeshId variant =
        Upload("a distant look's facing faces", facets.split.Keep(facets.mesh, mask));
    if (!variant.IsValid()) return body;
    facets.variants.emplace_back(mask, variant);
    return variant;
}

// Both key types hash through their view, so a lookup by KeyView finds the entry stored under an
// equal Key.
std::size_t ModelCache::KeyHash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>()(k.name);
    for (const int v : {k.look, k.x, k.y, k.z}) h = h * 1099511628211ull ^ std::size_t(unsigned(v));
    return h;
}

template <typename BuildMeshes>
const CachedModel& ModelCache::Find(const KeyView& key, const BuildMeshes& build) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        const ModelMeshes meshes = build();
        const std::string what(key.name);
        Entry entry;
        const MeshData body = Body(meshes);
        entry.meshes.body = Upload(what, body);
        // Only distant looks are split, so FacingEye returns the body of a close look unchanged.
        if (key.look == kDistant) AddFacets(entry.meshes.body, body);
        entry.meshes.labelled = Upload(what, meshes.labelled);
        if (entry.meshes.labelled.IsValid() && !meshes.labels.empty())
            entry.meshes.label = Label(meshes.labels);
        // Bounds come from the built parts, not the uploaded ones, so they hold even when the
        // renderer refuses a mesh.
        AddBounds(meshes.tinted, entry.meshes.bounds);
        AddBounds(meshes.fixed, entry.meshes.bounds);
        AddBounds(meshes.labelled, entry.meshes.bounds);
        // The key's string is made only on a miss. Adding to an unordered_map does not move its
        // elements, so references given out earlier stay valid.
        it = entries_.emplace(Key{what, key.look, key.x, key.y, key.z}, entry).first;
    }
    it->second.lastUsed = frame_;
    return it->second.meshes;
}

const CachedModel& ModelCache::Model(std::string_view name, Vec3 size) {
    const ModelLibrary::Entry* entry = library_.Find(name);
    const bool known = entry || models::IsKnown(name);
    if (!known && warnedNames_.emplace(std::string(name), true).second)
        log::Warning("Scene drawing: no model named \"" + std::string(name) +
                     "\"; drawing a box in its place");
    // All unknown names of one size share the entry of the box.
    const KeyView key{known ? name : std::string_view("box"), kWhole, Millimetres(size.x),
                      Millimetres(size.y), Millimetres(size.z)};
    // Built from the rounded size, so the mesh depends on the key alone and not on which caller
    // came first: 1.2004 and 1.1996 both build at 1.2.
    const Vec3 rounded{Metres(key.x), Metres(key.y), Metres(key.z)};
    return Find(key,
                [&] { return entry ? entry->build(rounded) : models::Build(key.name, rounded); });
}

const CachedModel& ModelCache::Model(std::string_view name, Vec3 size, float distance) {
    const ModelLibrary::Entry* entry = library_.Find(name);
    // A farDistance of 0 or less turns the distant look off, and a model exactly at farDistance
    // keeps its close one.
    const bool far = entry && entry->distant && entry->traits.farDistance > 0 &&
                     distance > entry->traits.farDistance;
    if (!far) {
        const CachedModel& own = Model(name, size);
        return entry && !entry->bodyOf.empty() ? WithBorrowedBody(*entry, size, distance, own)
                                               : own;
    }
    const KeyView key{name, kDistant, Millimetres(size.x), Millimetres(size.y),
                      Millimetres(size.z)};
    const Vec3 rounded{Metres(key.x), Metres(key.y), Metres(key.z)};
    const CachedModel& own = Find(key, [&] { return entry->distant(rounded); });
    return entry->bodyOf.empty() ? own : WithBorrowedBody(*entry, size, distance, own);
}

// Replaces the body handle in the borrower's entry with the lender's at the same size and
// distance. The lender may borrow in turn, so a chain of bodyOf names must come to an end.
const CachedModel& ModelCache::WithBorrowedBody(const ModelLibrary::Entry& model, Vec3 size,
                                                float distance, const CachedModel& own) {
    // Asked for every frame the borrower is drawn, so the lender is never idle while it is.
    const CachedModel& lender = Model(model.bodyOf, size, distance);
    // `own` is an entry of this cache, kept in a map whose values are not const.
    auto& borrower = const_cast<CachedModel&>(own);
    // Written anew on each call, because the lender chooses its look by its own farDistance and
    // may change it while the borrower's entry stays the same.
    borrower.body = lender.body;
    borrower.borrowedBody = true;
    if (!lender.bounds.empty) {
        borrower.bounds.Add(lender.bounds.min);
        borrower.bounds.Add(lender.bounds.max);
    }
    return borrower;
}

bool ModelCache::IsRigged(std::string_view name) const {
    const ModelLibrary::Entry* entry = library_.Find(name);
    return entry && entry->bone;
}

ModelLibrary::Traits ModelCache::Traits(std::string_view name) const {
    const ModelLibrary::Entry* entry = library_.Find(name);
    return entry ? entry->traits : ModelLibrary::Traits{};
}

const CachedModel& ModelCache::Bone(std::string_view name, HumanoidBone bone, float height,
                                    float distance) {
    const int mm = Millimetres(height);
    const ModelLibrary::Entry* entry = library_.Find(name);
    const bool far = entry && entry->distantBone && entry->traits.farDistance > 0 &&
                     distance > entry->traits.farDistance;
    // The offset keeps the two looks of a bone in separate entries: bone 5 is look 5 close by and
    // 1005 from afar.
    const int part = int(bone) + (far ? kDistantBone : 0);
    return Find(KeyView{name, part, mm, 0, 0}, [&] {
        if (far) return entry->distantBone(bone, Metres(mm));
        // A model without bones gets an entry with no meshes, so its handles are invalid and
        // nothing is logged.
        return entry && entry->bone ? entry->bone(bone, Metres(mm)) : ModelMeshes{};
    });
}

const CachedModel& ModelCache::ShadowBone(std::string_view name, HumanoidBone bone, float height) {
    const ModelLibrary::Entry* entry = library_.Find(name);
    if (!entry || !entry->shadowBone) return Bone(name, bone, height, kFromAfar);
    const int mm = Millimetres(height);
    return Find(KeyView{name, int(bone) + kShadowBone, mm, 0, 0},
                [&] { return entry->shadowBone(bone, Metres(mm)); });
}

void ModelCache::EndFrame() {
    // A model last asked for in frame 10 is released as frame 610 ends: the count is then 611, and
    // 611 - 10 exceeds 600.
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kIdleFrames) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t ModelCache::meshCount() const {
    // Each live mesh has one record here however many users it has, facet variants included.
    return meshHashes_.size();
}

}  // namespace sup
