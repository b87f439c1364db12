#pragma once
// A test library for extending and cancelling loans, over a circulation fixture (the plain one, or the loan
// desk's): one member holding one copy of one title (both bulk-delete marks at 2, the copy with a remembered
// silinme), another member's loan of a second copy that must never change, and the state of every table the
// two writes touch, tbOduncLog included.
#include "dolasimtesti.h"

#include <QList>
#include <QMap>
#include <string>

namespace dolasimtest {

template <class Taban> class SureUzatmaTesti : public Taban {
protected:
    void SetUp() override {
        Taban::SetUp();
        uye = this->uyeEkle(QStringLiteral("100"), 0, false, 0.0, 2);
        kitap = this->kitapEkle(QStringLiteral("0000000000001"), 2);
        kopya = this->kopyaEkle(kitap, QStringLiteral("1"));
        this->cn.execute(QStringLiteral("update kodlist set silinme=? where id=?"), {QDate(2023, 12, 1), kopya});
        odunc = this->oduncEkle(kopya, uye, gelecek);
        digerKopya = this->kopyaEkle(kitap, QStringLiteral("2"));
        digerOdunc = this->oduncEkle(digerKopya, this->uyeEkle(QStringLiteral("200")), gelecek);
    }

    // Moves the due date of the loan under test (and of its copy), keeping the loan's 15 days.
    void vadeyiAyarla(const QDate& yeni) {
        this->cn.execute(QStringLiteral("update odunc set gelecek=?, verilis=? where id=?"),
                         {yeni, yeni.addDays(-15), odunc});
        this->cn.execute(QStringLiteral("update kodlist set gelecek=? where id=?"), {yeni, kopya});
    }

    // Every row of the tables, as text (the fixture's tables and tbOduncLog); a standard string, so that a
    // failed comparison prints the rows.
    std::string tumDurum() { return (this->durum() + this->durum({"tbOduncLog"})).toStdString(); }
    // The rows of tbOduncLog, each by lower-case field name.
    QList<QMap<QString, QVariant>> logSatirlari() {
        QList<QMap<QString, QVariant>> satirlar;
        db::Recordset rs;
        rs.open(QStringLiteral("select * from tbOduncLog order by id"), this->cn);
        for (; !rs.eof(); rs.moveNext()) {
            QMap<QString, QVariant> alanlar;
            for (int i = 0; i < rs.fieldCount(); ++i)
                alanlar.insert(rs.field(i).name.toLower(), rs.value(i));
            satirlar << alanlar;
        }
        return satirlar;
    }

    // The due date of the loan under test and of its copy.
    QDate oduncVadesi() { return this->gunu(this->satir("odunc", odunc).value("gelecek")); }
    QDate kopyaVadesi() { return this->gunu(this->satir("kodlist", kopya).value("gelecek")); }

    // The loan under test is cancelled: its copy back on the shelf, its row gone, the marks and the copy's
    // silinme untouched, and the other loan as it was.
    void iptalEdildiBekle() {
        const auto k = this->satir("kodlist", kopya);
        EXPECT_FALSE(k.value("odunc").toBool());
        EXPECT_TRUE(k.value("gelecek").isNull());
        EXPECT_EQ(this->gunu(k.value("silinme")), QDate(2023, 12, 1));
        EXPECT_TRUE(this->satir("odunc", odunc).isEmpty());
        EXPECT_EQ(this->satir("uye", uye).value("silinecek").toInt(), 2);
        EXPECT_EQ(this->satir("kitap", kitap).value("silinecek").toInt(), 2);
        EXPECT_EQ(this->gunu(this->satir("odunc", digerOdunc).value("gelecek")), gelecek);
        EXPECT_TRUE(this->satir("kodlist", digerKopya).value("odunc").toBool());
    }
    // The one log row of a cancel.
    void logBekle(const QDateTime& tarih, qint32 userId) {
        const auto log = logSatirlari();
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log[0].value("kodlistid").toInt(), kopya);
        EXPECT_EQ(log[0].value("uyeid").toInt(), uye);
        EXPECT_EQ(log[0].value("tarih").toDateTime(), tarih);
        EXPECT_EQ(log[0].value("userid").toInt(), userId);
    }

    const QDate gelecek = bugun().addDays(5); // 20.03.2024, lent on 05.03.2024
    qint32 uye = 0, kitap = 0, kopya = 0, odunc = 0, digerKopya = 0, digerOdunc = 0;
};

} // namespace dolasimtest
