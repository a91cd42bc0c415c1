#pragma once
// The panels the ad pacing drives on the gameplay canvas: the rewarded-video loading panel
// (text, spinner, okay and retry, with its loader) and the interruptive-ad warning. Both start
// hidden and are written into UIManager's ads record.

namespace sup {

class GameObject;
class UIManager;
class World;

void BuildAdPanels(World& world, GameObject& canvas, UIManager& ui);

}  // namespace sup
