/*
 * Compares values that come from different content files and appends each disagreement to the
 * caller's error list. The two checks are independent and both run, so a problem found by the
 * first does not hide one found by the second. The content itself is only read.
 */
#include "content/ContentCrossChecks.h"

#include <string>

#include "content/ContentFiles.h"

namespace sup {

namespace {

// A tutorial customer reads its list from the start, one entry per unit it buys.
void CheckTutorialListLengths(const GameContent& content, ContentErrors& errors) {
    // The first cart type is indexed without a test, so the list must hold at least one entry on
    // arrival.
    const int units = content.carts.cartTypes[0].maxNumberOfItemsToPick;
    const auto& lists = content.tutorial.tutorialCustomerItemIds;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const std::size_t size = lists[i].tutorialCustomers.size();
        // Longer lists pass: with 3 units, a list of 3 or 5 entries is accepted and one of 2 is
        // reported.
        if (size >= static_cast<std::size_t>(units)) continue;
        errors.push_back({ContentFiles::kTutorial,
                          "tutorialCustomerItemIds[" + std::to_string(i) + "].tutorialCustomers",
                          "holds " + std::to_string(size) + " entries but a type 1 customer buys " +
                              std::to_string(units) +
                              " (carts.json cartTypes[0].maxNumberOfItemsToPick)"});
    }
}

// Level L's unlock panel offers shelf L, so every level needs its shelf.
void CheckShelfPerLevel(const GameContent& content, ContentErrors& errors) {
    const std::size_t shelves = content.catalogue.shelves.size();
    const std::size_t levels = content.levels.levels.size();
    // Surplus shelves are accepted, and a shortage gives one error however many shelves are
    // lacking.
    if (shelves >= levels) return;
    errors.push_back({ContentFiles::kCatalogue, "shelves",
                      std::to_string(levels) +
                          " levels (levels.json) each offer their own shelf, "
                          "found " +
                          std::to_string(shelves) + " shelves"});
}

}  // namespace

void CheckCrossReferences(const GameContent& content, ContentErrors& errors) {
    CheckTutorialListLengths(content, errors);
    CheckShelfPerLevel(content, errors);
}

}  // namespace sup
