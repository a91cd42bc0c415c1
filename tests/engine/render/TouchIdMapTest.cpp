// Finger ids: smallest free id, stable while the finger is down.

#include <gtest/gtest.h>

#include "engine/window/TouchIdMap.h"

namespace sup {
namespace {

TEST(TouchIdMapTest, FingersGetTheSmallestFreeIdAndKeepIt) {
    TouchIdMap map;
    EXPECT_EQ(map.Press(9001), 0);
    EXPECT_EQ(map.Press(-7), 1);
    EXPECT_EQ(map.Press(42), 2);
    EXPECT_EQ(map.Press(-7), 1) << "a known finger keeps its id";
    EXPECT_EQ(map.Release(9001), 0);
    EXPECT_EQ(map.Find(9001), -1);
    EXPECT_EQ(map.Press(5), 0) << "the freed id is reused first";
    EXPECT_EQ(map.Find(42), 2);
    EXPECT_EQ(map.Release(12345), -1);
    EXPECT_EQ(map.size(), 3u);
}

}  // namespace
}  // namespace sup
