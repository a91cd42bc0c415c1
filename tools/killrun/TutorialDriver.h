#pragma once
// Plays the first level through the control protocol with taps, walks and drags, from wherever
// the saves stand: the tutorial's shelf, order and cart by its stored marker, then serving every
// customer until the level is complete. Each command goes through `send`, which may kill the game
// instead of answering (by throwing).

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

namespace killrun {

class TutorialDriver {
public:
    using Json = nlohmann::ordered_json;
    using Send = std::function<Json(const Json&)>;

    TutorialDriver(Send send, std::filesystem::path data) : send_(std::move(send)), data_(std::move(data)) {}

    // True once the first level is complete (its level-complete panel was closed).
    bool PlayFirstLevel();

private:
    Json Do(const Json& command) { return send_(command); }
    void Step(double seconds) { Do({{"cmd", "step"}, {"seconds", seconds}}); }
    bool Tap(const std::string& target, double settle);
    bool Shown(const std::string& name);
    bool StepUntilShown(const std::string& name, int seconds);
    int SavedTutorialState() const;
    int SavedLevel() const;

    void BuyTheFirstShelf();
    void OrderTheFirstStock();
    void BuyTheFirstCart();
    // Serves one customer when one waits at the counter within `seconds`; false when none came.
    bool ServeNextCustomer(int seconds);

    Send send_;
    std::filesystem::path data_;
};

}  // namespace killrun
