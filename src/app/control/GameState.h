#pragma once
// The game's part of the protocol state: the saved records, customers, queue and player, read
// from the managers of the loaded scene. Fields are named as the game names them.

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

namespace sup {

class World;

// Which top-level parts of the state a snapshot builds: every part, or only those named.
class StateParts {
  public:
    StateParts() = default;
    explicit StateParts(std::set<std::string, std::less<>> names) : names_(std::move(names)), all_(false) {}
    bool Wants(std::string_view part) const { return all_ || names_.count(part) > 0; }
    bool all() const { return all_; }

  private:
    std::set<std::string, std::less<>> names_;
    bool all_ = true;
};

void AddGameState(World& world, nlohmann::ordered_json& state, const StateParts& parts = {});

}  // namespace sup
