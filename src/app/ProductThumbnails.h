#pragma once
// The products' pictures on the screens, drawn once at start from their own models (shape,
// colours, label) so the marketplace cards, the order lines, the selling prices and the shop's
// shelf cards show the product as the shelves and the counter do.

#include <cstddef>

namespace sup {

class SceneDrawer;
class Renderer;
struct GameContent;

// Gives each catalogue product's icon sprite its model's picture; a product whose picture the
// renderer cannot draw (no GL) keeps its painted icon. Returns the pictures drawn.
std::size_t RegisterProductThumbnails(SceneDrawer& drawer, Renderer& renderer,
                                      const GameContent& content);

}  // namespace sup
