/*
 * Each test gets a fresh installation in a temporary folder with the schema built, a fixed clock,
 * settings read from TestAyarlari and no user rights, plus an open connection cn that every helper
 * writes and reads through. The insert helpers answer the new row's id as the table's largest id,
 * so they rely on ids growing with each insert. TearDown undoes the shared global state in turn:
 * the connection, the settings source, the numbered connections, the installation and the clock,
 * so the next test starts from nothing.
 */
#pragma once
// A test library for the loan rules and the loan and fee writes: its own home and database, settings given by
// the test, the clock fixed at 15 March 2024, and helpers that add members, titles, copies, profiles and loans
// and read rows back.
#include "core/ayarlar.h"
#include "core/installation.h"
#include "core/oturum.h"
#include "core/schema.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/jetfunctions.h"
#include "platform/db/recordset.h"

#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>

namespace dolasimtest {

// The settings tab as the rules read it: texts by index, ticked boxes by name.
class TestAyarlari : public core::AyarKaynagi {
public:
    // Texts at indexes 0 to 10; ayarMetni reads the array unchecked, so any index a rule asks for
    // must lie in that range.
    QString metin[11];
    QSet<QString> isaretli;
    QString ayarMetni(int i) const override { return metin[i]; }
    QDate ayarTarihi(int) const override { return {}; }
    bool ayarIsareti(const QString& kutu) const override { return isaretli.contains(kutu); }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return {}; }
    QString ek1Metni() const override { return {}; }
    // Ticks or unticks a box by its Latin-1 name; unticking a box that is not ticked changes
    // nothing.
    void isaretle(const char* kutu, bool acik) {
        if (acik)
            isaretli.insert(QString::fromLatin1(kutu));
        else
            isaretli.remove(QString::fromLatin1(kutu));
    }
};

inline QDate bugun() {
    return QDate(2024, 3, 15);
}

class DolasimTesti : public ::testing::Test {
protected:
    void SetUp() override {
        // Ends SetUp at once if the temporary folder could not be made, before any global state is
        // touched.
        ASSERT_TRUE(m_ev.isValid());
        core::Installation::init(m_ev.path());
        ASSERT_TRUE(core::Schema::ensureDatabase());
        // Every date or time a rule reads from the clock is 15 March 2024 at 10:30.
        platform::Clock::setFixed(QDateTime(bugun(), QTime(10, 30)));
        // Only the texts at indexes 5 and 7 to 10 are filled; every other index stays empty unless
        // a test sets it.
        m_ayarlar.metin[5] = QStringLiteral("15");
        m_ayarlar.metin[7] = QStringLiteral("1");
        m_ayarlar.metin[8] = QStringLiteral("2");
        m_ayarlar.metin[9] = QStringLiteral("50");
        m_ayarlar.metin[10] = QStringLiteral("30");
        // The source points into this fixture, so TearDown must clear it before the fixture is
        // destroyed.
        core::Ayarlar::kaynakAyarla(&m_ayarlar);
        core::kullaniciYetki.fill(false);
        core::yoneticiMi = false;
        // Opened last, once the schema exists.
        cn.open(core::baglantiCumlesi());
    }
    void TearDown() override {
        cn.close();
        core::Ayarlar::kaynakAyarla(nullptr);
        core::baglantiKapat(1);
        core::baglantiKapat(2);
        db::Connection::closeAll();
        core::Installation::reset();
        platform::Clock::reset();
    }

    // The largest id is the row just inserted while ids keep growing; on an empty table the null
    // maximum reads as 0.
    qint32 sonId(const char* tablo) {
        db::Recordset rs;
        rs.open(QStringLiteral("select max(id) as son from ") + QString::fromLatin1(tablo), cn);
        return rs.value(QStringLiteral("son")).toInt();
    }
    qint16 profilEkle(int gun, int gecikme, int sayi, bool silindi = false) {
        cn.execute(
            QStringLiteral("insert into uyeprofil (profil, gun, gecikme, sayi, silindi) values ('P', ?, ?, ?, ?)"),
            {gun, gecikme, sayi, silindi});
        return qint16(sonId("uyeprofil"));
    }
    // The debt is a QVariant so a test can store a null debt as well as a number.
    qint32 uyeEkle(const QString& numara, int profilId = 0, bool vip = false, QVariant borcu = 0.0, int silinecek = 0) {
        cn.execute(
            QStringLiteral("insert into uye (numara, ad, soyadi, aktif, vip, bloke, borcu, profilId, silindi, "
                           "arsiv, silinecek) values (?, 'Ayşe', 'Yılmaz', true, ?, false, ?, ?, false, false, ?)"),
            {numara, vip, borcu, profilId, silinecek});
        return sonId("uye");
    }
    qint32 kitapEkle(const QString& barkod, int silinecek = 0) {
        cn.execute(
            QStringLiteral("insert into kitap (barkod, adi, silindi, sabit, fotokopi, vip, silinecek) values (?, "
                           "'Kitap', false, false, false, false, ?)"),
            {barkod, silinecek});
        return sonId("kitap");
    }
    qint32 kopyaEkle(qint32 kitapId, const QString& kodnum = QStringLiteral("1")) {
        cn.execute(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, kayip, silindi) values (?, ?, false, "
                                  "false, false)"),
                   {kitapId, kodnum});
        return sonId("kodlist");
    }
    // An open loan kept in step with its copy.
    qint32 oduncEkle(qint32 kodlistId, qint32 uyeId, const QDate& gelecek) {
        // The loan is given 15 days before it is due: due 20.03.2024 means given 05.03.2024.
        cn.execute(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, veren) values (?, ?, "
                                  "?, ?, false, 'Veren')"),
                   {kodlistId, uyeId, gelecek.addDays(-15), gelecek});
        // The copy is marked on loan with the same due date, so loan and copy agree as the rules
        // expect.
        cn.execute(QStringLiteral("update kodlist set odunc=true, gelecek=? where id=?"), {gelecek, kodlistId});
        // The kodlist update inserts no odunc row, so the largest odunc id is still the new loan.
        return sonId("odunc");
    }

    // One row of a table by id, every field as a value by lower-case name.
    QMap<QString, QVariant> satir(const char* tablo, qint32 id) {
        db::Recordset rs;
        rs.open(QStringLiteral("select * from ") + QString::fromLatin1(tablo) + QStringLiteral(" where id=?"), cn,
                db::CursorType::Keyset, db::LockType::Optimistic, {id});
        QMap<QString, QVariant> alanlar;
        // A missing row gives an empty map, which is how a test sees that a row was deleted.
        if (rs.recordCount() == 0) return alanlar;
        // Names are lower-cased so lookups do not depend on how the schema spells them.
        for (int i = 0; i < rs.fieldCount(); ++i)
            alanlar.insert(rs.field(i).name.toLower(), rs.value(i));
        return alanlar;
    }
    // A null field gives an invalid date; otherwise only the date part of the stored value is
    // kept.
    static QDate gunu(const QVariant& deger) { return deger.isNull() ? QDate() : deger.toDateTime().date(); }

    // Every row of the tables (by default those the writes touch), as text, to compare a state before and after.
    QString durum(std::initializer_list<const char*> tablolar = {"odunc", "kodlist", "uye", "kitap", "kasa"}) {
        QString metin;
        for (const char* tablo : tablolar) {
            db::Recordset rs;
            // Rows come in id order, so two calls give equal text whenever nothing changed.
            rs.open(QStringLiteral("select * from ") + QString::fromLatin1(tablo) + QStringLiteral(" order by id"), cn);
            metin += QString::fromLatin1(tablo) + QStringLiteral(":\n");
            for (; !rs.eof(); rs.moveNext()) {
                for (int i = 0; i < rs.fieldCount(); ++i)
                    metin += rs.field(i).name + QLatin1Char('=') +
                             (rs.value(i).isNull() ? QStringLiteral("Null") : db::jet::toText(rs.value(i))) +
                             QLatin1Char(';');
                metin += QLatin1Char('\n');
            }
        }
        return metin;
    }
    // Makes the engine refuse a statement from now on.
    void tetikleyici(const QString& olay) {
        // The trigger aborts the statement named by olay, such as BEFORE INSERT ON kasa, so the
        // write fails inside the engine itself.
        cn.database()->exec(QStringLiteral("CREATE TRIGGER bozuk ") + olay +
                            QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    }

    // The temporary home, removed together with the fixture.
    QTemporaryDir m_ev;
    TestAyarlari m_ayarlar;
    db::Connection cn;
};

} // namespace dolasimtest
