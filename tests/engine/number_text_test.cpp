#include <gtest/gtest.h>
TEST(number_textPlaceholder, Builds) {}
