#pragma once
// A cash-box test: its own home and database, the clock at 15 March 2024 10:30, a logged-in user whose password is
// "gizli", and helpers that add kasa rows and read the table back.
#include "core/md5.h"
#include "core/oturum.h"
#include "platform/db/database.h"
#include "support/testortami.h"

#include <QDateTime>

namespace kasakutusutest {

inline QDate bugun() {
    return QDate(2024, 3, 15);
}

class KasaKutusuTesti : public ::testing::Test, protected testdestek::TestOrtami {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(bugun(), QTime(10, 30))));
        calistir(QStringLiteral("insert into tbuser (adi, username, sifre, yonetici, bloke, yetkiler, silindi) "
                                "values ('Ayşe Kaya', 'ayse', ?, false, false, '00001000000', false)"),
                 {core::md5(QStringLiteral("gizli"))});
        core::kullaniciId = tek(QStringLiteral("select max(id) from tbuser")).toInt();
        core::kullaniciAdi = QStringLiteral("ayse");
        core::kullaniciIsim = QStringLiteral("Ayşe Kaya");
        core::kullaniciGorunen = QStringLiteral("Ayşe Kaya(ayse)");
        core::yoneticiMi = false;
        core::kullaniciYetki.fill(false);
        core::kullaniciYetki[4] = true;
    }
    void TearDown() override {
        core::kullaniciId = 0;
        core::kullaniciAdi.clear();
        core::kullaniciIsim.clear();
        core::kullaniciGorunen.clear();
        core::kullaniciYetki.fill(false);
        ortamKaldir();
    }

    // A collection (or, negative, a refund) booked on a day relative to today.
    static void kasaEkle(double miktar, int gun = 0, const QString& bilgi = QStringLiteral("Ali Veli Gecikme"),
                         const QString& girdi = QStringLiteral("Girdi")) {
        calistir(QStringLiteral("insert into kasa (miktar, girdi, tahsileden, tarih, bilgi) values (?, ?, ?, ?, ?)"),
                 {miktar, girdi, QStringLiteral("Veli Can(veli)"), bugun().addDays(gun), bilgi});
    }
    static int kasaSatirSayisi() { return tek(QStringLiteral("select count(*) from kasa")).toInt(); }
    static double kasaTutari() { return tek(QStringLiteral("select sum(miktar) from kasa")).toDouble(); }
    // Every kasa row in the order it was written.
    static QList<QVariantMap> kasaSatirlari() { return satirlar(QStringLiteral("select * from kasa order by id")); }

    // From now on the engine refuses every new kasa row.
    static void kasaYazilamaz() {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.database()->exec(QStringLiteral(
            "CREATE TRIGGER kasa_dolu BEFORE INSERT ON kasa BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    }
};

} // namespace kasakutusutest
