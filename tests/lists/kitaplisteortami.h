/*
 * Builds the fixed library that the book list tests read. SetUp starts the test environment at
 * 10:30 on the fixed day, plugs in a settings source that answers with the period dates, and
 * grants two permission entries. Helpers insert members, titles, copies and loans, and each
 * returns the new row's id. kutuphane() must run after SetUp; it fills the uA to oEskiC fields
 * that tests use to name rows. TearDown detaches the settings source and clears the permissions
 * and admin flag, so the next test starts from the same state.
 */
#pragma once
// A small library for the book lists: today is Friday 15 March 2024, the working period runs from 11 September 2023
// to 14 June 2024. Three members (class "9-A", the class "10'A" with an apostrophe, and one without a class), four
// titles (one deleted), their copies (one lost, one worn) and five loans: two overdue, one open and not yet due, one
// returned within the period and one returned before it.
#include "core/ayarlar.h"
#include "core/oturum.h"
#include "core/veritabani.h"
#include "support/testortami.h"

#include <QDate>
#include <QVariant>
#include <gtest/gtest.h>
#include <ostream>

// Lets googletest print QString and QVariant in failure messages. A null QVariant prints as Null,
// so it cannot be mistaken for an empty string.
inline void PrintTo(const QString& metin, std::ostream* os) {
    *os << '"' << metin.toStdString() << '"';
}
inline void PrintTo(const QVariant& deger, std::ostream* os) {
    *os << (deger.isNull() ? std::string("Null") : deger.toString().toStdString());
}

namespace kitaplistetest {

// A fixed today keeps due and overdue results the same on every run.
inline QDate bugun() {
    return QDate(2024, 3, 15);
}

class Ayarlar : public core::AyarKaynagi {
public:
    QDate baslangic{2023, 9, 11};
    QDate bitis{2024, 6, 14};
    bool barkodOkuyucu = false;
    QString ayarMetni(int) const override { return {}; }
    // Only settings 10 and 11 answer, with the period start and end. Every other date setting is
    // invalid and every text is empty.
    QDate ayarTarihi(int i) const override { return i == 10 ? baslangic : i == 11 ? bitis : QDate(); }
    bool ayarIsareti(const QString& kutu) const override {
        // The book barcode box reads as ticked only when a test sets barkodOkuyucu.
        return kutu == QLatin1String("chkBarkodKitap") && barkodOkuyucu;
    }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return {}; }
    QString ek1Metni() const override { return {}; }
};

class KitapListeTesti : public ::testing::Test, protected testdestek::TestOrtami {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(bugun(), QTime(10, 30))));
        core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
        // The settings point at m_ayarlar, a fixture member, so TearDown detaches them before the
        // fixture goes away.
        core::Ayarlar::kaynakAyarla(&m_ayarlar);
        core::yoneticiMi = false;
        // All permissions are cleared first and then only entries 0 and 8 are granted, so nothing
        // from an earlier test remains.
        core::kullaniciYetki.fill(false);
        core::kullaniciYetki[0] = true;
        core::kullaniciYetki[8] = true;
    }
    void TearDown() override {
        ortamKaldir();
        core::Ayarlar::kaynakAyarla(nullptr);
        core::kullaniciYetki.fill(false);
        core::yoneticiMi = false;
    }

    static int sonId(const char* tablo) {
        // Gives the newest row's id, which each helper returns right after its insert. On an empty
        // table max is Null, and toInt turns it into 0.
        return tek(QStringLiteral("select max(id) from ") + QString::fromLatin1(tablo)).toInt();
    }
    static int uyeEkle(const QString& numara, const QString& ad, const QString& soyadi, const QVariant& sinif,
                       bool silindi = false) {
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, aktif, silindi) values (?, ?, ?, ?, true, ?)"),
                 {numara, ad, soyadi, sinif, silindi});
        return sonId("uye");
    }
    struct Kitap {
        const char* barkod;
        const char* adi;
        const char* yazari = "Yazar";
        const char* turu = "Roman";
        const char* dolap = "D1";
        bool sabit = false, fotokopi = false, vip = false, silindi = false;
        // The initialisers in kutuphane are positional, so they depend on this field order. A
        // title registered with no date given counts as registered today.
        QDate kayittar = bugun();
    };
    static int kitapEkle(const Kitap& k) {
        // Publisher, inventory number, edition, count and pages are fixed. The ISBN is "978-"
        // followed by the barcode.
        calistir(QStringLiteral("insert into kitap (barkod, adi, yazari, turu, dolap, yayinevi, demirbas, basim, adet, "
                                "sayfa, isbn, sabit, fotokopi, vip, silindi, isaretli, kayittar) values (?, ?, ?, ?, ?, "
                                "'Yayın', 'D-1', '1', 1, 100, ?, ?, ?, ?, ?, false, ?)"),
                 {QString::fromUtf8(k.barkod), QString::fromUtf8(k.adi), QString::fromUtf8(k.yazari),
                  QString::fromUtf8(k.turu), QString::fromUtf8(k.dolap), QStringLiteral("978-") + k.barkod, k.sabit,
                  k.fotokopi, k.vip, k.silindi, k.kayittar});
        return sonId("kitap");
    }
    static int kopyaEkle(int kitapId, const QString& kodnum, bool kayip = false, bool yipranmis = false) {
        // Copies start not lent out; they are lost or worn only when asked.
        calistir(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, kayip, yipranmis, silindi) values (?, ?, "
                                "false, ?, ?, false)"),
                 {kitapId, kodnum, kayip, yipranmis});
        return sonId("kodlist");
    }
    // An open loan (the copy out, its due date the loan's), or a returned one when alinma is given.
    static int oduncEkle(int kopya, int uye, const QDate& verilis, const QDate& gelecek, const QDate& alinma = {}) {
        const bool geldi = alinma.isValid();
        calistir(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, alinma, veren) values "
                                "(?, ?, ?, ?, ?, ?, 'Veren')"),
                 {kopya, uye, verilis, gelecek, geldi, geldi ? QVariant(alinma) : QVariant()});
        // Only an open loan marks its copy out, with the loan's due date. A returned loan leaves
        // its copy as it was, so ab2 stays in after its two returned loans.
        if (!geldi) calistir(QStringLiteral("update kodlist set odunc=true, gelecek=? where id=?"), {gelecek, kopya});
        return sonId("odunc");
    }

    // The fixture of the header comment.
    void kutuphane() {
        uA = uyeEkle(QStringLiteral("101"), QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"), QStringLiteral("9-A"));
        uB = uyeEkle(QStringLiteral("102"), QStringLiteral("Mehmet"), QStringLiteral("Kaya"), QStringLiteral("10'A"));
        uC = uyeEkle(QStringLiteral("103"), QStringLiteral("Zeynep"), QStringLiteral("Ak"), QVariant());
        // After the shelf, the booleans run sabit, fotokopi, vip, silindi, then kayittar. So Ab is
        // sabit and Abc is fotokopi and vip. Cab was registered on 12 March 2024 and Silik is
        // deleted.
        kAb = kitapEkle({"0000000000001", "Ab", "Orhan", "Roman", "D1", true});
        kAbc = kitapEkle({"0000000000002", "Abc", "Sait", "Öykü", "D2", false, true, true});
        kCab = kitapEkle({"0000000000003", "Cab", "Yaşar", "Şiir", "D3", false, false, false, false, bugun().addDays(-3)});
        kSilik = kitapEkle({"0000000000004", "Silik", "Yazar", "Roman", "D4", false, false, false, true});
        const int ab1 = kopyaEkle(kAb, QStringLiteral("1"));
        const int ab2 = kopyaEkle(kAb, QStringLiteral("2"));
        const int abc1 = kopyaEkle(kAbc, QStringLiteral("1"));
        kopyaEkle(kAbc, QStringLiteral("2"), false, true);
        const int cab1 = kopyaEkle(kCab, QStringLiteral("1"));
        kopyaEkle(kCab, QStringLiteral("2"), true);
        // Due 10 March, before the fixed today, so this loan is overdue. oAcikB, due 20 March, is
        // not yet due; oGecikenC, due 10 February, is overdue.
        oGecikenA = oduncEkle(ab1, uA, QDate(2024, 3, 1), QDate(2024, 3, 10));
        oAcikB = oduncEkle(abc1, uB, QDate(2024, 3, 5), QDate(2024, 3, 20));
        oGecikenC = oduncEkle(cab1, uC, QDate(2024, 2, 1), QDate(2024, 2, 10));
        // Returned 5 October 2023, inside the period that starts 11 September 2023. oEskiC was
        // returned 10 January 2022, before the period.
        oOkunanA = oduncEkle(ab2, uA, QDate(2023, 10, 1), QDate(2023, 10, 15), QDate(2023, 10, 5));
        oEskiC = oduncEkle(ab2, uC, QDate(2022, 1, 3), QDate(2022, 1, 17), QDate(2022, 1, 10));
    }

    // Must outlive every use by core::Ayarlar; TearDown detaches it before the fixture is
    // destroyed.
    Ayarlar m_ayarlar;
    // Ids of the rows kutuphane inserts; they stay 0 until it runs.
    int uA = 0, uB = 0, uC = 0;
    int kAb = 0, kAbc = 0, kCab = 0, kSilik = 0;
    int oGecikenA = 0, oAcikB = 0, oGecikenC = 0, oOkunanA = 0, oEskiC = 0;
};

} // namespace kitaplistetest
