// The book lookup of the loan desk: what it finds for what the librarian types or scans, and how it finds it.
#include "frmoduncdestek.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <sqlite3.h>

using namespace frmodunctest;

namespace {

// Notes the text of every statement the engine runs while it lives, and tells which of them read a whole table.
class SorguIzleyici {
public:
    explicit SorguIzleyici(sqlite3* vt) : m_vt(vt) { sqlite3_trace_v2(m_vt, SQLITE_TRACE_STMT, &izle, this); }
    ~SorguIzleyici() { sqlite3_trace_v2(m_vt, 0, nullptr, nullptr); }

    QSet<QString> sorgular() const { return m_sorgular; }

    // "table: statement" for every statement whose plan scans one of the tables.
    QStringList taramalar(const QStringList& tablolar) const {
        sqlite3_trace_v2(m_vt, 0, nullptr, nullptr);
        static const QRegularExpression tarama(QStringLiteral("^SCAN (?:TABLE )?(\\w+)"));
        QStringList sonuc;
        for (const QString& sql : m_sorgular) {
            sqlite3_stmt* st = nullptr;
            const QByteArray metin = QByteArrayLiteral("EXPLAIN QUERY PLAN ") + sql.toUtf8();
            if (sqlite3_prepare_v2(m_vt, metin.constData(), -1, &st, nullptr) != SQLITE_OK) continue;
            while (sqlite3_step(st) == SQLITE_ROW) {
                const QString ayrinti = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
                const auto m = tarama.match(ayrinti);
                if (m.hasMatch() && tablolar.contains(m.captured(1), Qt::CaseInsensitive))
                    sonuc << m.captured(1) + QStringLiteral(": ") + sql;
            }
            sqlite3_finalize(st);
        }
        return sonuc;
    }

private:
    static int izle(unsigned, void* baglam, void* ifade, void*) {
        if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(ifade)))
            static_cast<SorguIzleyici*>(baglam)->m_sorgular.insert(QString::fromUtf8(sql));
        return 0;
    }
    sqlite3* m_vt;
    QSet<QString> m_sorgular;
};

class KitapAramaTesti : public MasaTesti {
protected:
    QStringList listedekiKopyalar() {
        QStringList kopyalar;
        for (int r = 1; r <= masa()->veriSatirlari(0); ++r)
            kopyalar << masa()->hucre(0, r, 0);
        return kopyalar;
    }
    static QString s(qint32 id) { return QString::number(id); }
};

// Every statement of a lookup by number, by number and copy code (a lent copy: its loan, borrower and fee), by copy
// code alone and by a chosen copy searches the loan, copy, title and member tables on an index.
TEST_F(KitapAramaTesti, LookupsSearchOnIndexesOnly) {
    m_ayarlar.isaretle("chkGecikme", true);
    const qint32 uye = uyeEkle(QStringLiteral("100"));
    const qint32 kitap = kitapEkle(QStringLiteral("0000000001234"));
    const qint32 disarida = kopyaEkle(kitap, QStringLiteral("1"));
    const qint32 raf = kopyaEkle(kitap, QStringLiteral("2"));
    oduncEkle(disarida, uye, dolasimtest::bugun().addDays(-3));
    for (int i = 0; i < 50; ++i)
        oduncEkle(kopyaEkle(kitapEkle(QString::number(5000000000000LL + i))), uyeEkle(QString::number(200 + i)),
                  dolasimtest::bugun());
    masa();

    SorguIzleyici izleyici(cn.database()->handle());
    kitapAra(QStringLiteral("1234"));
    ASSERT_EQ(masa()->veriSatirlari(0), 2);
    kitapAra(QStringLiteral("1234"), QStringLiteral("1"));
    ASSERT_TRUE(masa()->geriAlmaModu);
    ASSERT_EQ(masa()->grdUye(0)->rowCount(), 1);
    kitapAra(QString(), QStringLiteral("2"));
    ASSERT_EQ(listedekiKopyalar(), QStringList{s(raf)});
    masa()->chkCokluOdunc->click();
    masa()->kodlistId = s(raf);
    masa()->bul(0);
    ASSERT_EQ(listedekiKopyalar(), QStringList{s(raf)});
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();

    EXPECT_FALSE(izleyici.sorgular().isEmpty());
    EXPECT_EQ(izleyici.taramalar({"odunc", "kodlist", "kitap", "uye"}), QStringList())
        << QStringList(izleyici.sorgular().values()).join(QLatin1Char('\n')).toStdString();
}

// Multi-lend, a lent copy while copies are listed: the question first; No keeps the list, Yes takes the desk to
// return mode for that copy.
TEST_F(KitapAramaTesti, LentCopyInMultiLend) {
    m_ayarlar.isaretle("chkCokluOdunc", true);
    const qint32 uye = uyeEkle(QStringLiteral("100"));
    const qint32 a = kopyaEkle(kitapEkle(QStringLiteral("0000000001111")));
    const qint32 b = kopyaEkle(kitapEkle(QStringLiteral("0000000002222")));
    oduncEkle(b, uye, dolasimtest::bugun().addDays(2));
    kitapAra(QStringLiteral("1111"));
    ui->answerButton(platform::Ui::No);
    kitapAra(QStringLiteral("2222"));
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().icon, platform::Ui::Icon::Question);
    EXPECT_EQ(listedekiKopyalar(), QStringList{s(a)});
    EXPECT_TRUE(masa()->txtBarkod->text().isEmpty());
    EXPECT_TRUE(masa()->txtSira->text().isEmpty());

    ui->answerButton(platform::Ui::Yes);
    kitapAra(QStringLiteral("2222"));
    EXPECT_EQ(listedekiKopyalar(), QStringList{s(b)});
    EXPECT_TRUE(masa()->geriAlmaModu);
    ASSERT_EQ(masa()->grdUye(0)->rowCount(), 1);
    EXPECT_EQ(masa()->grdUye(0)->item(0, 1)->text(), QStringLiteral("100"));
    EXPECT_EQ(masa()->kodlistId, QStringLiteral("-1"));
}

// A typed copy code restricts the copies of the book number even when it is blanks only: then only a copy whose code
// is empty is found, and without one nothing is.
TEST_F(KitapAramaTesti, ACopyCodeOfBlanksStillRestrictsTheCopies) {
    const qint32 kitap = kitapEkle(QStringLiteral("0000000001234"));
    kopyaEkle(kitap, QStringLiteral("1"));
    const qint32 kodsuz = kopyaEkle(kitap, QStringLiteral(""));
    kopyaEkle(kitapEkle(QStringLiteral("0000000005678")), QStringLiteral("1"));

    kitapAra(QStringLiteral("1234"), QStringLiteral("  "));
    EXPECT_EQ(listedekiKopyalar(), QStringList{s(kodsuz)});
    EXPECT_EQ(masa()->sonSiraNo, QStringLiteral("  "));
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();

    kitapAra(QStringLiteral("5678"), QStringLiteral(" "));
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("Kitap Bulunamadı"));
    EXPECT_EQ(masa()->veriSatirlari(0), 0);
}

} // namespace
