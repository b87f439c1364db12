/*
 * Builds a separate catalogue environment around each test: SetUp creates the home through
 * testdestek::TestOrtami at a fixed moment, sets the program-wide session values for an
 * administrator, makes the cover folder and installs m_ayarlar as the settings source, and
 * TearDown puts each of these back. The helpers write and read rows through the base's calistir
 * and tek, so a test seeds titles, copies and counters before it opens a window.
 */
#pragma once
// A test home for the book catalogue: its own home folder with a database of the program's schema, its own
// registry store, a fixed clock, a logged-in user and a settings source the test can change.
#include "core/ayarlar.h"
#include "core/kalicilik.h"
#include "core/metin.h"
#include "core/oturum.h"
#include "support/testortami.h"

#include <QDir>
#include <QHash>
#include <gtest/gtest.h>

namespace katalogtest {

// The settings tab as the tests set it.
class TestAyarlari : public core::AyarKaynagi {
public:
    // Names never inserted read as false, so a test turns on only the options it needs.
    QHash<QString, bool> isaretler;
    QString kapakKlasoru;
    QString ayarMetni(int) const override { return {}; }
    QDate ayarTarihi(int) const override { return platform::Clock::today(); }
    bool ayarIsareti(const QString& ad) const override { return isaretler.value(ad, false); }
    // Answers 3, the same letter mode SetUp stores in core::harfModu.
    int harfDonusumSecimi() const override { return 3; }
    QString kapakKlasoruMetni() const override { return kapakKlasoru; }
    QString ek1Metni() const override { return {}; }
};

class KatalogOrtami : public ::testing::Test, protected testdestek::TestOrtami {
protected:
    void SetUp() override {
        // Stops SetUp here if the home could not be built, so nothing below runs against a
        // half-made environment.
        ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(QDate(2024, 3, 15), QTime(10, 30))));
        core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
        core::kullaniciGorunen = QStringLiteral("Ayşe Yılmaz (ayse)");
        core::yoneticiMi = true;
        core::harfModu = 3;
        m_ayarlar.kapakKlasoru = m_home.filePath(QStringLiteral("kapaklar"));
        QDir().mkpath(m_ayarlar.kapakKlasoru);
        core::Ayarlar::kaynakAyarla(&m_ayarlar);
    }
    void TearDown() override {
        ortamKaldir();
        // The settings source points into this fixture, so it is cleared before the fixture goes
        // away.
        core::Ayarlar::kaynakAyarla(nullptr);
        core::kullaniciGorunen.clear();
        core::yoneticiMi = false;
        core::harfModu = 0;
    }

    // Adds a live title and answers its id.
    int kitapEkle(const QString& barkod, const QString& adi) {
        calistir(QStringLiteral("insert into kitap (barkod, adi, silindi, isaretli, sabit, fotokopi, vip) "
                                "values (?, ?, false, false, false, false, false)"),
                 {barkod, adi});
        // The new row's id is taken as the largest id, which holds while ids grow with each
        // insert.
        return tek(QStringLiteral("select max(id) from kitap")).toInt();
    }
    int kopyaEkle(int kitapId, const QString& kodnum, bool odunc = false, bool kayip = false, bool yipranmis = false) {
        calistir(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, kayip, yipranmis, gecici, silindi) "
                                "values (?, ?, ?, ?, ?, false, false)"),
                 {kitapId, kodnum, odunc, kayip, yipranmis});
        return tek(QStringLiteral("select max(id) from kodlist")).toInt();
    }
    // Leaves exactly two counter rows, elekodu 0 for the book number and 1 for the demirbas
    // number; sayaclariKur(10, 30) stores 10 and 30.
    void sayaclariKur(qint64 kitap, qint64 demirbas) {
        calistir(QStringLiteral("delete from sira"));
        calistir(QStringLiteral("insert into sira (sira, elekodu) values (?, 0)"), {kitap});
        calistir(QStringLiteral("insert into sira (sira, elekodu) values (?, 1)"), {demirbas});
    }
    qint64 sayac(int elekodu) {
        return tek(QStringLiteral("select sira from sira where elekodu=?"), {elekodu}).toLongLong();
    }

    TestAyarlari m_ayarlar;
};

} // namespace katalogtest
