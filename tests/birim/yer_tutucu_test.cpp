/*
 * One test that passes whenever the GoogleTest binary builds and runs.
 */
#include <gtest/gtest.h>
TEST(Kurulum, Derleniyor) { SUCCEED(); }
