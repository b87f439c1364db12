/*
 * Keeps the number of wrong logins left as two registry values that must agree with each other,
 * and checks a typed login against the live rows of tbuser. girisDenetle reads the user row first
 * and the counter after it. It writes the counter back only on a wrong login, lowered by one, or
 * on a success, refilled; reading it can also reset a tampered counter to 0. sifreDogrula opens
 * its own connection and compares only the logged-in user's stored digest.
 */
#include "core/giris.h"

#include "core/kalicilik.h"
#include "core/kullanicilar.h"
#include "core/md5.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

namespace core {
namespace {

// The fixed word whose digest names the counter; the start-up's first-administrator step uses the same.
const QString sayacKelimesi = QStringLiteral("girisSayi");

} // namespace

QString girisHakkiDegerAdi() {
    return md5(sayacKelimesi);
}

QString girisHakkiAnahtari() {
    return regKok + QStringLiteral("\\Settings");
}

QString girisHakkiIkizAnahtari() {
    return QStringLiteral("Software\\Register");
}

QString girisHakkiIkizAdi() {
    return QStringLiteral("CLSID:{") + girisHakkiDegerAdi() + QLatin1Char('}');
}

int girisHakkiOku() {
    // The twin holds the md5 of the counter's decimal text.
    const qint32 hak = regSayiOku(Hive::CurrentUser, girisHakkiAnahtari(), girisHakkiDegerAdi());
    const QString ikiz = regOku(Hive::CurrentUser, girisHakkiIkizAnahtari(), girisHakkiIkizAdi());
    // The counter is one byte: a value that does not fit counts as tampered, like one without its twin.
    if (hak < 0 || hak > 255 || ikiz != md5(qint64(hak))) {
        girisHakkiYaz(0);
        return 0;
    }
    return hak;
}

void girisHakkiYaz(int hak) {
    // Values are clamped, so 300 is stored as 255 and −1 as 0; the twin is written before the
    // counter.
    hak = qBound(0, hak, 255);
    regYaz(Hive::CurrentUser, girisHakkiIkizAnahtari(), girisHakkiIkizAdi(), md5(qint64(hak)));
    regSayiYaz(Hive::CurrentUser, girisHakkiAnahtari(), girisHakkiDegerAdi(), hak);
}

GirisSonucu girisDenetle(const QString& kullaniciAdi, const QString& sifre) {
    struct Satir {
        qint32 id = 0;
        QString adi, username, sifre, yetkiler;
        bool yonetici = false, bloke = false;
    };
    bool bulundu = false;
    Satir satir;
    try {
        db::Connection baglanti;
        baglanti.open(baglantiCumlesi());
        db::Recordset kayitlar;
        // The user name goes in as a parameter with its surrounding blanks trimmed, and only rows
        // not marked deleted can match.
        kayitlar.open(QStringLiteral("select * from tbuser where silindi=false and username=?"), baglanti,
                      db::CursorType::Keyset, db::LockType::ReadOnly, {kullaniciAdi.trimmed()});
        if (kayitlar.recordCount() > 0) {
            kayitlar.moveFirst();
            satir.id = kayitlar.value(QStringLiteral("id")).toInt();
            satir.adi = kayitlar.value(QStringLiteral("adi")).toString();
            satir.username = kayitlar.value(QStringLiteral("username")).toString();
            satir.sifre = kayitlar.value(QStringLiteral("sifre")).toString();
            satir.yetkiler = kayitlar.value(QStringLiteral("yetkiler")).toString();
            satir.yonetici = kayitlar.value(QStringLiteral("yonetici")).toBool();
            satir.bloke = kayitlar.value(QStringLiteral("bloke")).toBool();
            bulundu = true;
        }
    } catch (const db::DbError&) {
        bulundu = false; // a lookup that fails is a wrong login
    }

    // The counter is read even when the lookup failed, so that a failed lookup also lowers it.
    const int hak = girisHakkiOku();

    if (!bulundu || satir.sifre != md5(sifre)) {
        // The counter never goes below zero: 1 becomes 0, and 0 stays 0.
        girisHakkiYaz(hak > 0 ? hak - 1 : 0);
        return GirisSonucu::Hatali;
    }
    if (satir.bloke) return GirisSonucu::Engelli;
    // Once the counter reaches 0, only an administrator can still log in; a correct password alone
    // does not refill it.
    if (hak == 0 && !satir.yonetici) return GirisSonucu::HakYok;

    girisHakkiYaz(girisHakkiTam);
    oturumuDoldur(satir.id, satir.adi, satir.username, satir.yonetici, satir.yetkiler);
    return GirisSonucu::Basarili;
}

QString oturumBasligi() {
    return programBasligi() + (yoneticiMi ? QStringLiteral(" Yönetici: ") : QStringLiteral(" Kullanıcı: ")) +
           kullaniciGorunen;
}

bool sifreDogrula(const QString& metin) {
    try {
        db::Connection baglanti;
        baglanti.open(baglantiCumlesi());
        db::Recordset kayitlar;
        kayitlar.open(QStringLiteral("select sifre from tbuser where id=?"), baglanti, db::CursorType::Keyset,
                      db::LockType::ReadOnly, {kullaniciId});
        if (kayitlar.recordCount() == 0) return false;
        kayitlar.moveFirst();
        // The text is hashed exactly as given, with no trimming.
        return kayitlar.value(QStringLiteral("sifre")).toString() == md5(metin);
    } catch (const db::DbError&) {
        return false;
    }
}

} // namespace core
