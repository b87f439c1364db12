/*
 * Provides the fixture that every bulk window test builds on. SetUp starts a test environment on a
 * fixed clock, registers the bulk and search windows, fills the session globals with an admin user
 * and creates a fresh box recorder. TearDown drops the recorder before it removes the environment.
 * Static helpers insert books, copies, members and open loans with bound SQL parameters and return
 * each new id by reading max(id). Other helpers add a trigger that makes a table's writes abort
 * and print a whole table as text, so a test can compare the table before and after a failed
 * write.
 */
#pragma once
// The home, database and box recorder of the bulk window tests, with rows made in one line.
#include "bulk/toplupencereleri.h"
#include "core/frmara.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/ui/uikaydedici.h"
#include "support/testortami.h"

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace toplutest {

class TopluTesti : public ::testing::Test, protected testdestek::TestOrtami {
protected:
    void SetUp() override {
        // ASSERT_NO_FATAL_FAILURE ends SetUp when the environment cannot be built. The fixed clock
        // makes the dates the windows write, such as a deletion date, predictable.
        ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(QDate(2024, 3, 15), QTime(10, 30))));
        // Both registrations must run before any test asks core::Pencereler for a window by name.
        toplu::topluPencereleriniKaydet();
        core::aramaPenceresiniKaydet();
        // TopluSil's own SetUp replaces this id with the user row it inserts.
        core::kullaniciId = 1;
        core::kullaniciAdi = QStringLiteral("admin");
        core::kullaniciGorunen = QStringLiteral("Yönetici (admin)");
        core::yoneticiMi = true;
        // Each test gets a new recorder, so count(), last() and requests() start empty.
        ui = std::make_unique<platform::UiKaydedici>();
    }
    void TearDown() override {
        // The recorder is released before the environment is removed, the reverse of the order in
        // SetUp.
        ui.reset();
        ortamKaldir();
    }

    // Returns the highest id, which is the row just inserted as long as ids only grow.
    static int sonId(const QString& tablo) { return tek(QStringLiteral("select max(id) from ") + tablo).toInt(); }
    // Starts from barkod and adi and appends one column and one "?" per map entry. The map keys go
    // into the SQL as column names, and the values are bound in the same order.
    static int kitap(const QString& barkod, const QString& adi, const QVariantMap& alanlar = {}) {
        QStringList sutunlar{QStringLiteral("barkod"), QStringLiteral("adi")};
        QVariantList degerler{barkod, adi};
        QStringList isaretler{QStringLiteral("?"), QStringLiteral("?")};
        for (auto it = alanlar.begin(); it != alanlar.end(); ++it) {
            sutunlar << it.key();
            degerler << it.value();
            isaretler << QStringLiteral("?");
        }
        calistir(QStringLiteral("insert into kitap (") + sutunlar.join(u',') + QStringLiteral(") values (") +
                     isaretler.join(u',') + u')',
                 degerler);
        return sonId(QStringLiteral("kitap"));
    }
    // Sets only the copy's own odunc flag and writes no odunc row; odunc() below makes an open
    // loan.
    static int kopya(int kitapId, const QString& kodnum, bool odunc = false) {
        calistir(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc) values (?,?,?)"), {kitapId, kodnum, odunc});
        return sonId(QStringLiteral("kodlist"));
    }
    // Every member gets the same surname; numara, ad and sinif come from the caller, and extra
    // columns come from the map as in kitap().
    static int uye(const QString& numara, const QString& ad, const QString& sinif, const QVariantMap& alanlar = {}) {
        QStringList sutunlar{QStringLiteral("numara"), QStringLiteral("ad"), QStringLiteral("soyadi"),
                             QStringLiteral("sinif")};
        QVariantList degerler{numara, ad, QStringLiteral("Yılmaz"), sinif};
        QStringList isaretler{QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
        for (auto it = alanlar.begin(); it != alanlar.end(); ++it) {
            sutunlar << it.key();
            degerler << it.value();
            isaretler << QStringLiteral("?");
        }
        calistir(QStringLiteral("insert into uye (") + sutunlar.join(u',') + QStringLiteral(") values (") +
                     isaretler.join(u',') + u')',
                 degerler);
        return sonId(QStringLiteral("uye"));
    }
    // An open loan of a copy to a member.
    static void odunc(int kodlistId, int uyeId) {
        // geldi=false is what marks the loan as still open.
        calistir(QStringLiteral("insert into odunc (kodlistId, uyeId, geldi) values (?,?,false)"), {kodlistId, uyeId});
    }
    // Makes every later write of a table fail inside the engine.
    static void bozuk(const QString& tablo, const QString& olay = QStringLiteral("UPDATE")) {
        // The trigger is named bozuk_ followed by the table name. RAISE(ABORT) makes each matching
        // statement fail inside the engine, and olay picks the event, UPDATE by default.
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.database()->exec(QStringLiteral("CREATE TRIGGER bozuk_") + tablo + u' ' + QStringLiteral("BEFORE ") + olay +
                            QStringLiteral(" ON ") + tablo + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    }
    // Every row of a table as text, to compare before and after a failed write.
    static QString tabloMetni(const QString& tablo) {
        // Rows are sorted by id and the fields follow the map's key order, so the same data always
        // prints as the same text.
        QStringList satirlarMetni;
        for (const QVariantMap& m : satirlar(QStringLiteral("select * from ") + tablo + QStringLiteral(" order by id"))) {
            QStringList alanlar;
            for (auto it = m.begin(); it != m.end(); ++it)
                alanlar << it.key() + u'=' + it.value().toString();
            satirlarMetni << alanlar.join(u';');
        }
        return satirlarMetni.join(u'\n');
    }
    // The titles of the boxes shown, for "no success box" checks.
    QStringList kutuMetinleri() const {
        // Collects the text of every recorded request in the order they were shown.
        QStringList l;
        for (const auto& r : ui->requests())
            l << r.text;
        return l;
    }

    // Owned by the fixture; it is null outside SetUp..TearDown.
    std::unique_ptr<platform::UiKaydedici> ui;
};

// Saves a window's picture under $TARVEX_ARTIFACTS.
inline void resimKaydet(QWidget& w, const QString& ad) {
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    // Without the variable nothing is saved. Otherwise the folder is created if needed and the
    // picture is written there as <ad>.png.
    if (klasor.isEmpty()) return;
    QDir().mkpath(klasor);
    w.grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png")));
}

} // namespace toplutest
