#include <gtest/gtest.h>
TEST(material_cataloguePlaceholder, Builds) {}
