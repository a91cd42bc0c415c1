// The counter: a customer's products lie on it, so the player walks there and drags each one
// across the scanner, as a finger would; the scanned product flies into the basket on its own.

#include "app/autoplay/Skill.h"

namespace sup {

namespace {

constexpr const char* kScanningSpot = "playerPositionForScanning";

constexpr const char* kCounterCamera = "counterVirtualCamera";

// Where a finger can touch it: lying on the counter top, in front of the scanning view.
bool OnScreen(const BotView& view, const BotView::Json& product) {
    constexpr double kCounterTopAbove = 0.5;  // metres; below it a product lies on the floor
    const auto& screen = product["screen"];
    const auto& position = product["position"];
    if (!screen.is_array() || screen.size() < 2 || !position.is_array() || position.size() < 3) return false;
    const double x = screen[0], y = screen[1], height = position[1];
    return x >= 0 && y >= 0 && height > kCounterTopAbove && view.state()["checkout"]["scannerScreen"].is_array();
}

// How far along the counter towards the scanner (which stands at its +x end) a product lies.
double AlongCounter(const BotView::Json& product) { return product["position"][0].get<double>(); }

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
        // A finger only drags what the scanning view shows, once the camera has settled there.
        if (view.CutScenePlaying() || view.state().value("activeVirtualCamera", std::string()) != kCounterCamera)
            return false;
        // The one nearest the scanner first: a product held on its way there pushes whatever
        // lies in its path, and could push it off the counter.
        const BotView::Json* product = nullptr;
        for (const BotView::Json& p : products)
            if (OnScreen(view, p) && (!product || AlongCounter(p) > AlongCounter(*product))) product = &p;
        if (!product) return false;  // still dropping onto the counter
        const std::string id = (*product)["productId"].get<std::string>();
        memory.lastAction = "drag " + id + " across the scanner";
        if (controls.Drag(id, "scanner", 0.3)) ++memory.productsDragged;
        controls.Step(0.5);
        return true;
    }
};

}  // namespace

std::unique_ptr<Skill> MakeServingSkill() { return std::make_unique<ServingSkill>(); }

}  // namespace sup
