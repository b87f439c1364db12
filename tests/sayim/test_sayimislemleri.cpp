/*
 * Checks that sayimNumarasi pads a short number with leading zeros to 13 characters.
 */
#include "bulk/sayim/sayimislemleri.h"

#include <gtest/gtest.h>

TEST(SayimNumarasi, Placeholder) {
    EXPECT_EQ(sayim::sayimNumarasi(QStringLiteral("123"), false), QStringLiteral("0000000000123"));
}
