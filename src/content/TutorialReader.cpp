/*
 * Reads the tutorial's item lists into a TutorialContent, holding every id to the first ten
 * products and requiring four customer lists. TutorialPlan later indexes lists 0 to 3 without
 * testing, so it depends on the count check made here.
 */
#include "content/TutorialReader.h"

#include <string>

namespace sup {

namespace {

constexpr std::size_t kItemLists = 4;
// Tutorial customers buy from the first ten products of shelf 0.
constexpr IntRange kTutorialItem{0, 9};

}  // namespace

TutorialContent ReadTutorial(const Json& root, ContentReader& in) {
    TutorialContent tutorial;
    if (const Json::Array* lists = in.Array(root, "", "tutorialCustomerItemIds")) {
        if (lists->size() != kItemLists) {
            in.Fail("tutorialCustomerItemIds", std::to_string(kItemLists) +
                                                   " item lists expected, found " +
                                                   std::to_string(lists->size()));
        }
        for (std::size_t i = 0; i < lists->size(); ++i) {
            const std::string item = ContentReader::Item("tutorialCustomerItemIds", i);
            if (!in.ExpectObject((*lists)[i], item)) continue;
            TutorialCustomerItemIds ids;
            ids.tutorialCustomers =
                in.IntList((*lists)[i], item, "tutorialCustomers", kTutorialItem);
            // An absent field is also empty, so the Find test limits this message to a list that
            // is present but has no entries.
            if (ids.tutorialCustomers.empty() && (*lists)[i].Find("tutorialCustomers")) {
                in.Fail(ContentReader::Field(item, "tutorialCustomers"), "must not be empty");
            }
            tutorial.tutorialCustomerItemIds.push_back(std::move(ids));
        }
    }
    // Unlike the customer lists, these two may be empty; then nothing is taken from stock at that
    // step.
    tutorial.tutorialItemsForCustomerTwo =
        in.IntList(root, "", "tutorialItemsForCustomerTwo", kTutorialItem);
    tutorial.tutorialItemsForCustomerThree =
        in.IntList(root, "", "tutorialItemsForCustomerThree", kTutorialItem);
    return tutorial;
}

}  // namespace sup
