#pragma once
// Records what the HUD's controller and customer generation were asked to do, for tests that
// check how often and with what a request came. It watches the managers it is given until it
// or they go.

#include <algorithm>
#include <utility>
#include <vector>

#include "customers/CustomersManager.h"
#include "customers/CustomersObserver.h"
#include "platform/core/Ref.h"
#include "screens/HudObserver.h"
#include "screens/UIManager.h"

namespace sup::test {

class CallRecorder final : public HudObserver, public CustomersObserver {
  public:
    CallRecorder() = default;
    CallRecorder(const CallRecorder&) = delete;
    CallRecorder& operator=(const CallRecorder&) = delete;
    ~CallRecorder() override {
        if (ui_ && ui_->observer == this) ui_->observer = nullptr;
        if (customers_ && customers_->observer == this) customers_->observer = nullptr;
    }

    void Watch(UIManager& ui) {
        ui_ = ui;
        ui.observer = this;
    }
    void Watch(CustomersManager& customers) {
        customers_ = customers;
        customers.observer = this;
    }

    int Count(HudCall call) const {
        return static_cast<int>(std::count_if(hud_.begin(), hud_.end(),
                                              [call](const Hud& h) { return h.call == call; }));
    }
    // The ids of every such call, in order: levels completed, alerts opened, instructions shown.
    std::vector<int> Ids(HudCall call) const {
        std::vector<int> ids;
        for (const Hud& h : hud_)
            if (h.call == call) ids.push_back(h.id);
        return ids;
    }
    std::vector<std::pair<int, bool>> ShelfCardUpdates() const {
        std::vector<std::pair<int, bool>> updates;
        for (const Hud& h : hud_)
            if (h.call == HudCall::ShelfCardUpdate) updates.emplace_back(h.id, h.flag);
        return updates;
    }
    int Count(CustomersCall call) const {
        return static_cast<int>(std::count(customersCalls_.begin(), customersCalls_.end(), call));
    }

    void OnHudCall(HudCall call, int id, bool flag) override { hud_.push_back({call, id, flag}); }
    void OnCustomersCall(CustomersCall call) override { customersCalls_.push_back(call); }

  private:
    struct Hud {
        HudCall call;
        int id;
        bool flag;
    };
    Ref<UIManager> ui_;
    Ref<CustomersManager> customers_;
    std::vector<Hud> hud_;
    std::vector<CustomersCall> customersCalls_;
};

}  // namespace sup::test
