#include "engine/window/ContextBoundRenderer.h"

namespace sup {

// GL objects are deleted in the context that made them.
ContextBoundRenderer::~ContextBoundRenderer() {
    makeCurrent_();
    inner_.reset();
}

}  // namespace sup
