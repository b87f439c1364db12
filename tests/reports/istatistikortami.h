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

    int m_barkod = 0;
};

} // namespace raportest
