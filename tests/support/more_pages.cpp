/*
 * Calls each build-order and power-order page builder on the session once and discards what it
 * returns, so that one test runs all of them.
 */
#include "support/more_pages.h"

#include "orders/build_page.h"
#include "orders/power_orders_page.h"

namespace corvane::testing {

void ShowBuildAndPowerOrderPages(const Session& s) {
    (void)BuildBuildPage(s, 1);
    (void)BuildResearchPage(s);
    (void)BuildPublicWorksPage(s, 100);
    (void)BuildTechTransferPage(s);
    (void)BuildTreasuryTransferPage(s);
    (void)BuildAlliancePage(s);
    (void)BuildWorldTransferPage(s);
}

}  // namespace corvane::testing
