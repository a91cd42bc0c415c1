#pragma once
// Owner of the economy record and its save file "GameEconomy". Other components change fields
// of gameEconomyData in place and then call UpdateJsonFile; the record is a new object after
// every save, so nobody keeps a reference to it.

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "save/GameEconomyData.h"
#include "save/SaveSlot.h"

namespace sup {

class GameEconomy : public Component {
  public:
    static inline Ref<GameEconomy> Instance;

    static constexpr const char* kFileName = "GameEconomy";
    static constexpr const char* kMarkerKey = "GameEconomyData";
    static constexpr int kFirstRunCash = 2000;

    // Before creation: the scene's record (the first-run values of the settings and flags).
    // After it: the live record.
    GameEconomyData gameEconomyData;

    // Level 0, cash 2000 and RP 0 over the scene's record.
    void PopulateData();
    // The record to the named file; false when the write failed (already logged).
    bool Write(const std::string& completePath);
    // The record from the named file; false (memory unchanged) when it gives none.
    bool Read(const std::string& completePath);
    // The save: write, then read back. After a failed write the in-memory record is kept.
    void UpdateJsonFile();
    // While a HUD count runs, every write gives the file the balance the count leads to and the
    // record in memory keeps its value until the count ends and saves: a purchase is saved at
    // once, its price would otherwise reach the file a second later, and a kill in between would
    // lose it. Starting a count writes the file at once; ending it stops the override.
    void StartCashAhead(int cash);
    void StartRpAhead(int rp);
    void EndCashAhead() { cashAhead_.reset(); }
    void EndRpAhead() { rpAhead_.reset(); }

    void Awake() override;

  private:
    SaveSlot slot_;
    std::optional<int> cashAhead_;
    std::optional<int> rpAhead_;
    std::string path;
};

}  // namespace sup
