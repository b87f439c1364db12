#pragma once
// What the statistics tests share: the preview's test home (the clock set, every box answered) and helpers that
// put books, copies, members and loans into the test database.
#include "frmraporortami.h"

#include <QDate>

namespace raportest {

class IstatistikOrtami : public FrmRaporOrtami {
protected:
    struct Kitap {
        const char* adi;
        const char* turu = nullptr; // nullptr: Null
        const char* yazari = "Yazar";
        const char* yayinevi = "Yayınevi";
        const char* dolap = "D1";
        int adet = 1;
        bool silindi = false;
    };
    static QVariant deger(const char* metin) { return metin ? QVariant(QString::fromUtf8(metin)) : QVariant(); }

    // A title with one copy; answers the copy's id.
    int kitap(const Kitap& k) {
        ++m_barkod;
        calistir(QStringLiteral("insert into kitap (barkod, adi, turu, yazari, yayinevi, dolap, adet, silindi) "
                                "values (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {QStringLiteral("%1").arg(m_barkod, 13, 10, QChar(u'0')), deger(k.adi), deger(k.turu), deger(k.yazari),
                  deger(k.yayinevi), deger(k.dolap), k.adet, k.silindi});
        const int id = tek(QStringLiteral("select max(id) from kitap")).toInt();
        calistir(QStringLiteral("insert into kodlist (kitapId, kodnum, silindi) values (?, '1', false)"), {id});
        return tek(QStringLiteral("select max(id) from kodlist")).toInt();
    }

    struct Uye {
        const char* numara;
        const char* ad;
        const char* soyadi;
        const char* sinif;
        bool bayan = false;
        bool vip = false;
        bool aktif = true;
        bool bloke = false;
        bool suresiz = false;
        bool arsiv = false;
        bool silindi = false;
    };
    static int uye(const Uye& u) {
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, bayan, vip, aktif, bloke, suresiz, arsiv, "
                                "silindi) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {deger(u.numara), deger(u.ad), deger(u.soyadi), deger(u.sinif), u.bayan, u.vip, u.aktif, u.bloke,
                  u.suresiz, u.arsiv, u.silindi});
        return tek(QStringLiteral("select max(id) from uye")).toInt();
    }

    // A loan of the copy to the member; an invalid return date leaves it open.
    static void odunc(int kopya, int uyeId, const QDate& verilis, const QDate& alinma = {}) {
        calistir(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, alinma) values (?, ?, ?, ?, ?, ?)"),
                 {kopya, uyeId, verilis, verilis.addDays(15), alinma.isValid(),
                  alinma.isValid() ? QVariant(alinma) : QVariant()});
    }

    // A library of three live titles and a deleted one, three live members (one archived) and a deleted one,
    // four loans returned in March 2024, one open and one returned the year before.
    void kutuphane() {
        const int k1 = kitap({"Çalıkuşu", "Roman", "Reşat Nuri", "İnkılap", "D1", 3});
        const int k2 = kitap({"Sefiller", "Roman", "Victor Hugo", "İş", "D2", 2});
        const int k3 = kitap({"Kozmos", "Bilim", "Carl Sagan", "İş", nullptr, 1});
        kitap({"Eski", "Tarih", "Eski Yazar", "Eski Yayın", "D9", 5, true});
        const int ali = uye({"101", "Ali", "Kaya", "5A", false, true});
        const int ayse = uye({"102", "Ayşe", "Ak", "5A", true, false, true, true});
        const int can = uye({"103", "Can", "Er", "6B", false, false, false, false, false, true});
        uye({"104", "Silinen", "Üye", "7C", false, false, true, false, false, false, true});
        odunc(k1, ali, QDate(2024, 3, 1), QDate(2024, 3, 5));
        odunc(k2, ali, QDate(2024, 3, 2), QDate(2024, 3, 6));
        odunc(k1, ayse, QDate(2024, 3, 3), QDate(2024, 3, 7));
        odunc(k2, can, QDate(2024, 3, 4), QDate(2024, 3, 8));
        odunc(k3, can, QDate(2024, 3, 5));
        odunc(k3, ayse, QDate(2023, 5, 1), QDate(2023, 5, 10));
    }

    int m_barkod = 0;
};

} // namespace raportest
