#pragma once
// Handles to the renderer's resources; a default handle is "none" and draws nothing.

#include "platform/core/Handle.h"

namespace sup {

struct MeshTag;
struct TextureTag;
struct FontTag;
using MeshId = Handle<MeshTag>;
using TextureId = Handle<TextureTag>;
using FontId = Handle<FontTag>;

}  // namespace sup
