#pragma once
// Handles to the bodies and characters living inside a PhysicsWorld.

#include "platform/core/Handle.h"

namespace sup {

struct BodyTag;
struct CharacterTag;
using BodyId = Handle<BodyTag>;
using CharacterId = Handle<CharacterTag>;

}  // namespace sup
