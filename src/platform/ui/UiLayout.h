#pragma once
// Applies the layout groups of a UI tree and brings every element's Transform up to date, top
// down (a group sizes its children before they place theirs). Root canvases do this in their
// LateUpdate, so what is drawn and touched is laid out; call it directly to see a change
// within the same frame.

namespace sup {

class GameObject;
class World;

void RebuildLayout(GameObject& root);
// Every root canvas of the world, active or not; a canvas whose tree is as a pass that changed
// nothing left it is skipped (Canvas::UpdateLayout).
void RebuildLayout(World& world);

}  // namespace sup
