/*
 * Checks that the design list includes rprKitapList and that loading each listed design by name
 * throws nothing.
 */
#include "reports/raportasarimlari.h"

#include <gtest/gtest.h>

TEST(RaporTasarimlari, HerTasarimOkunur) {
    const QStringList adlar = raporlar::tasarimAdlari();
    ASSERT_TRUE(adlar.contains(QStringLiteral("rprKitapList")));
    for (const QString& ad : adlar) EXPECT_NO_THROW(raporlar::tasarim(ad)) << ad.toStdString();
}
