// The counter: a customer's products lie on it, so the player walks there and drags each one
// across the scanner, as a finger would; the scanned product flies into the basket on its own.

#include "app/autoplay/Skill.h"

namespace sup {

namespace {

constexpr const char* kScanningSpot = "playerPositionForScanning";

class ServingSkill final : public Skill {
  public:
    const char* Name() const override { return "serving"; }

    bool Act(BotControls& controls, const BotView& view, BotMemory& memory) override {
        const std::vector<BotView::Json> products = view.ProductsToScan();
        if (products.empty() && !view.CustomerWaitsAtCounter()) return false;
        // A purchase or an order in progress finishes first; it closes its own screen.
        if (view.ShopOpen() || view.MarketPlaceOpen()) return false;
        if (!view.AtCounter()) {
            memory.lastAction = "walk to the counter";
            const BotView::Json walked = controls.Walk(kScanningSpot, 0.6);
            if (!walked.value("arrived", false)) memory.lastAction += " (" + walked.value("outcome", std::string("refused")) + ")";
            controls.Step(1.5);  // the camera moves into the scanning view
            return true;
        }
        if (products.empty()) return false;  // still dropping onto the counter
        const BotView::Json& product = products.front();
        const std::string id = product["productId"].get<std::string>();
        memory.lastAction = "drag " + id + " across the scanner";
        if (controls.Drag(id, "scanner", 0.3)) ++memory.productsDragged;
        controls.Step(0.5);
        return true;
    }
};

}  // namespace

std::unique_ptr<Skill> MakeServingSkill() { return std::make_unique<ServingSkill>(); }

}  // namespace sup
