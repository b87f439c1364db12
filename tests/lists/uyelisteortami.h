#pragma once
// A small library for the member lists: today is Friday 15 March 2024, the working period runs from 11 September
// 2023 to 14 June 2024.
//   u1 "101" Ayşe Yılmaz, 9-A, woman, VIP, open, not blocked, no debt, phone with a leading zero;
//   u2 "102" Mehmet Kaya, 10'A (an apostrophe), man, blocked, debt 12.5;
//   u3 "42" Zeynep Ak, empty class, woman, closed, debt 3;
//   u4 "104" Ali Arşiv, 9-A, archived, debt 5;
//   u5 "105" deleted, Null class; u6 "106" Can Boş, Null class (the class list gives it "Kayit Yok").
// Loans: u1 read A (Oct 2023) and B (Mar 2024) and holds C; u2 read A in 2022 and holds B; u3 read C (Feb 2024);
// the deleted u5 read B (Nov 2023).
#include "kitaplisteortami.h"

namespace uyelistetest {

class UyeAyarlari : public kitaplistetest::Ayarlar {
public:
    bool barkodUye = false;
    bool sinif = true;
    bool ayarIsareti(const QString& kutu) const override {
        if (kutu == QLatin1String("chkBarkodUye")) return barkodUye;
        if (kutu == QLatin1String("chkSinif")) return sinif;
        return false;
    }
};

class UyeListeTesti : public kitaplistetest::KitapListeTesti {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(KitapListeTesti::SetUp());
        core::Ayarlar::kaynakAyarla(&m_uyeAyarlari);
        core::kullaniciYetki[1] = true;
    }

    struct Uye {
        const char* numara;
        const char* ad;
        const char* soyadi;
        QVariant sinif;
        bool bayan = false, vip = false, aktif = true, bloke = false, arsiv = false, silindi = false;
        double borcu = 0;
        QDate bitis = QDate(2024, 12, 15);
        const char* telefon = "";
    };
    static int uyeKaydet(const Uye& u) {
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, bayan, vip, aktif, bloke, arsiv, silindi, "
                                "borcu, bitis, telefon, eposta, adres, isaretli) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                "?, ?, ?, ?, ?, false)"),
                 {QString::fromUtf8(u.numara), QString::fromUtf8(u.ad), QString::fromUtf8(u.soyadi), u.sinif, u.bayan,
                  u.vip, u.aktif, u.bloke, u.arsiv, u.silindi, u.borcu, u.bitis, QString::fromUtf8(u.telefon),
                  QString::fromUtf8(u.ad) + QStringLiteral("@okul"), QStringLiteral("Adres ") + QString::fromUtf8(u.numara)});
        return sonId("uye");
    }

    void uyeKutuphanesi() {
        u1 = uyeKaydet({"101", "Ayşe", "Yılmaz", QStringLiteral("9-A"), true, true, true, false, false, false, 0,
                        QDate(2024, 12, 15), "05321234567"});
        u2 = uyeKaydet({"102", "Mehmet", "Kaya", QStringLiteral("10'A"), false, false, true, true, false, false, 12.5,
                        QDate(2025, 1, 2)});
        u3 = uyeKaydet({"42", "Zeynep", "Ak", QStringLiteral(""), true, false, false, false, false, false, 3,
                        QDate(2024, 6, 1)});
        u4 = uyeKaydet({"104", "Ali", "Arşiv", QStringLiteral("9-A"), false, false, false, false, true, false, 5});
        u5 = uyeKaydet({"105", "Silinmiş", "Üye", QVariant(), false, false, true, false, false, true});
        u6 = uyeKaydet({"106", "Can", "Boş", QVariant()});
        kA = kitapEkle({"0000000000001", "Ab", "Orhan", "Roman", "D1"});
        kB = kitapEkle({"0000000000002", "Bc", "Sait", "Öykü", "D2"});
        kC = kitapEkle({"0000000000003", "Cd", "Yaşar", "Şiir", "D3"});
        calistir(QStringLiteral("update kitap set sayfa=? where id=?"), {250, kB});
        calistir(QStringLiteral("update kitap set sayfa=? where id=?"), {50, kC});
        const int a1 = kopyaEkle(kA, QStringLiteral("1"));
        const int b1 = kopyaEkle(kB, QStringLiteral("1"));
        const int b2 = kopyaEkle(kB, QStringLiteral("2"));
        const int c1 = kopyaEkle(kC, QStringLiteral("1"));
        const int c2 = kopyaEkle(kC, QStringLiteral("2"));
        oduncEkle(a1, u1, QDate(2023, 10, 1), QDate(2023, 10, 15), QDate(2023, 10, 5));
        oduncEkle(b1, u1, QDate(2024, 3, 1), QDate(2024, 3, 15), QDate(2024, 3, 10));
        oduncEkle(c1, u1, QDate(2024, 3, 5), QDate(2024, 3, 19));
        oduncEkle(a1, u2, QDate(2022, 1, 3), QDate(2022, 1, 17), QDate(2022, 1, 10));
        oduncEkle(b2, u2, QDate(2024, 3, 6), QDate(2024, 3, 20));
        oduncEkle(c2, u3, QDate(2024, 2, 2), QDate(2024, 2, 16), QDate(2024, 2, 9));
        oduncEkle(b1, u5, QDate(2023, 11, 1), QDate(2023, 11, 15), QDate(2023, 11, 10));
    }

    UyeAyarlari m_uyeAyarlari;
    int u1 = 0, u2 = 0, u3 = 0, u4 = 0, u5 = 0, u6 = 0;
    int kA = 0, kB = 0, kC = 0;
};

} // namespace uyelistetest
