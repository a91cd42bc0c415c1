// The store door: every customer passing it, unless served or refused, is reported as entering.

#include <string>

#include "common/Analytics.h"
#include "common/StaticVariables.h"
#include "customers/CustomerProgress.h"
#include "customers/MovementSM.h"
#include "screens/UIManager.h"

namespace sup {

void MovementSM::OnTriggerEnter(GameObject& other) {
    if (!other.CompareTag(StaticVariables::door)) return;
    if (customer.isCustomerServed || customer.isCustomerRefused) return;
    if (UIManager* ui = UIManager::instance.get()) ui->CustomerEnteredInSuperMarket();
    if (Analytics* analytics = Analytics::current.get())
        analytics->ReportEvent("Lvl_" + std::to_string(CurrentLevelIndex() + 1) +
                               "_C_Enter_SupMKT");
}

}  // namespace sup
