#pragma once
// Gives the cutscenes their scene: the cutscene and zoom cameras, a viewpoint and aim point per
// shelf and for the cart row, the stocking's start points and slots per shelf, and the drop-in
// movements of the shelf and cart models.

namespace sup {

class CutSceneManager;
struct StoreLayout;
struct StoreObjects;

void WireStoreToCutScenes(CutSceneManager& cutScenes, const StoreObjects& store,
                          const StoreLayout& layout);

}  // namespace sup
