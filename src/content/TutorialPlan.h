#pragma once
// The tutorial worked through on the shipped content: what its guided purchases cost against
// the first-run cash, and how shelf 0's stock runs as its customers pick and are served, up to
// the missing-items lesson on the second level.

#include "content/ContentError.h"
#include "content/GameContent.h"

namespace sup {

class TutorialPlan {
  public:
    static constexpr int kFirstRunCash = 2000;
    static constexpr int kFirstOrderQuantity = 4;  // order lines stop at 4 during the tutorial
    static constexpr int kFirstOrderItems = 5;     // the first order takes products 0 to 4
    static constexpr int kLessonFirstItem = 5;     // the missing-items lesson orders 5 to 9
    static constexpr int kLessonItems = 5;
    static constexpr int kScanBonus = 25;

    // The content must have passed the per-file checks (13 shelves, 5 cart types, 4 lists).
    explicit TutorialPlan(const GameContent& content);

    // First shelf, first order (4 of each of products 0 to 4 of shelf 0) and first cart.
    int FirstCycleCost() const { return firstCycleCost_; }
    // One unit each of products 5 to 9, ordered in the missing-items lesson.
    int LessonOrderCost() const { return lessonOrderCost_; }
    // Checkout income from the tutorial customers served before the lesson's order.
    int EarningsBeforeLesson() const { return earningsBeforeLesson_; }
    int CashAtLessonOrder() const {
        return kFirstRunCash - firstCycleCost_ + earningsBeforeLesson_;
    }
    // Everything that would stall the tutorial; empty when it plays through.
    const ContentErrors& Problems() const { return problems_; }

  private:
    void Simulate(const GameContent& content);
    void CheckCosts(const GameContent& content);

    int firstCycleCost_ = 0;
    int lessonOrderCost_ = 0;
    int earningsBeforeLesson_ = 0;
    ContentErrors problems_;
};

}  // namespace sup
