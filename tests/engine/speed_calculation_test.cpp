#include <gtest/gtest.h>
TEST(speed_calculationPlaceholder, Builds) {}
