#pragma once

namespace sup {

class World;
class UIManager;
struct GameContent;

// The house ad inside the more-games panel: the panel's card with its status line and close
// button, the house-ad panel with its card, picture and close button, and the object that
// fetches and rotates the ads (HouseAdServerData, WebRequests, ShowHouseAdAnimation) from the
// catalogue address of the settings.
void BuildHouseAd(World& world, const GameContent& content, UIManager& ui);

}  // namespace sup
