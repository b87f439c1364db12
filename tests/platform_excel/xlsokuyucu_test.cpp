// .xls workbooks are read by a process of their own: good files come back whole, and a damaged file, a long
// text the library cannot read, or a reader that crashes, hangs or talks nonsense give an error, not a crash.
#include "platform/excel/excelokuyucu.h"
#include "platform/excel/xlskaynagi.h"
#include "xlsfixture.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::ExcelOkuyucu;
using platform::XlsKaynagi;

namespace {

// Kitaplar holds three texts and two numbers over rows 0-2 and columns 0-2, and Bos holds nothing.
// uzunMetin fills the cell at row 1, column 0, so tests can vary its length.
QList<xlsfixture::Sayfa> kitap(const QString& uzunMetin = QStringLiteral("uzun")) {
    return {{QStringLiteral("Kitaplar"),
             {{0, 0, QStringLiteral("Adi")}, {0, 1, 2.5}, {1, 0, uzunMetin}, {2, 1, 7.0}, {2, 2, QStringLiteral("son")}}},
            {QStringLiteral("Bos"), {}}};
}

class XlsOkuyucu : public ::testing::Test {
protected:
    // A test may point the reader at a script; resetting to an empty path and a 60000 limit keeps
    // that from reaching the next test.
    void TearDown() override { XlsKaynagi::okuyucuAyarla(QString(), 60000); }

    QString dosya(const QString& ad, const QByteArray& icerik) {
        const QString yol = m_dir.filePath(ad);
        // EXPECT rather than ASSERT: a failed write is recorded, and the path is still returned.
        EXPECT_TRUE(xlsfixture::yaz(yol, icerik));
        return yol;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(XlsOkuyucu, SayfalarVeHucrelerOkunur) {
    const QString yol = dosya(QStringLiteral("kitap.xls"), xlsfixture::bilesikDosya(xlsfixture::calismaKitabi(kitap())));
    ExcelOkuyucu okuyucu;
    ASSERT_TRUE(okuyucu.ac(yol)) << okuyucu.hata().toStdString();
    EXPECT_EQ(okuyucu.sayfaAdlari(), (QStringList{QStringLiteral("Kitaplar"), QStringLiteral("Bos")}));
    // Sheets are numbered from 1, and so are rows and columns: fixture cell (0, 0) is read as (1,
    // 1). The sheet is 3 by 3 because its furthest cell is at row 2, column 2.
    ASSERT_TRUE(okuyucu.sayfaSec(1)) << okuyucu.hata().toStdString();
    EXPECT_EQ(okuyucu.satirSayisi(), 3);
    EXPECT_EQ(okuyucu.sutunSayisi(), 3);
    EXPECT_EQ(okuyucu.metin(1, 1), QStringLiteral("Adi"));
    // Numbers come back formatted with a decimal comma, 2.5 as 2,5 and 7.0 as 7.
    EXPECT_EQ(okuyucu.metin(1, 2), QStringLiteral("2,5"));
    EXPECT_EQ(okuyucu.hucre(1, 2).tur, platform::ExcelHucre::Tur::Sayi);
    EXPECT_EQ(okuyucu.metin(2, 1), QStringLiteral("uzun"));
    EXPECT_EQ(okuyucu.metin(3, 2), QStringLiteral("7"));
    EXPECT_EQ(okuyucu.metin(3, 3), QStringLiteral("son"));
    // Fixture row 1, column 1 has no cell, so it reads as empty.
    EXPECT_TRUE(okuyucu.hucre(2, 2).bosMu());
    ASSERT_TRUE(okuyucu.sayfaSec(2)) << okuyucu.hata().toStdString();
    EXPECT_EQ(okuyucu.satirSayisi(), 0);
}

// The library reads a text of 16,000 characters but gives up on the file's texts past some 16,400 characters
// without saying so; that is a cell it cannot read, not a workbook without sheets.
TEST_F(XlsOkuyucu, KutuphaneninOkuyamadigiUzunMetinSoylenir) {
    ExcelOkuyucu okuyucu;
    const QString okunan = dosya(QStringLiteral("uzun.xls"), xlsfixture::bilesikDosya(xlsfixture::calismaKitabi(
                                                                 kitap(QString(16000, u'x')))));
    ASSERT_TRUE(okuyucu.ac(okunan)) << okuyucu.hata().toStdString();
    ASSERT_TRUE(okuyucu.sayfaSec(1)) << okuyucu.hata().toStdString();
    // The 16,000-character text survives in full.
    EXPECT_EQ(okuyucu.metin(2, 1).size(), 16000);

    const QString okunamayan = dosya(QStringLiteral("cokuzun.xls"), xlsfixture::bilesikDosya(xlsfixture::calismaKitabi(
                                                                        kitap(QString(16500, u'x')))));
    // The same reader is opened on the file whose text is too long. The error must name the
    // unreadable text, not claim the workbook has no sheets.
    EXPECT_FALSE(okuyucu.ac(okunamayan));
    EXPECT_TRUE(okuyucu.hata().contains(QStringLiteral("metin okunamıyor"))) << okuyucu.hata().toStdString();
    EXPECT_FALSE(okuyucu.hata().contains(QStringLiteral("sayfası yok"))) << okuyucu.hata().toStdString();
}

// Cut, garbled and random files: the reader process may crash on them or read nonsense; the caller gets a
// message or cells, and goes on.
TEST_F(XlsOkuyucu, BozukDosyalarHataVerirCokmez) {
    const QByteArray saglam = xlsfixture::bilesikDosya(xlsfixture::calismaKitabi(kitap()));
    // A fixed seed makes the garbled files the same on every run.
    QRandomGenerator rastgele(11);
    struct Durum {
        QString ad;
        QByteArray icerik;
        bool okunamaz; // always refused, not only survived
    };
    // Files cut to 1,200 bytes, to 512 bytes, or to 8 bytes followed by random data must always be
    // refused.
    QList<Durum> durumlar = {
        {QStringLiteral("kesik"), saglam.left(1200), true},
        {QStringLiteral("baslik"), saglam.left(512), true},
        {QStringLiteral("rastgele"), saglam.left(8), true},
    };
    QByteArray rastgeleIcerik(8192, '\0');
    rastgele.fillRange(reinterpret_cast<quint32*>(rastgeleIcerik.data()), rastgeleIcerik.size() / 4);
    durumlar.last().icerik += rastgeleIcerik;
    // Forty copies with 1 to 8 random bytes changed (i % 8 + 1) may be read or refused; only a
    // crash or a refusal without a message fails.
    for (int i = 0; i < 40; ++i) {
        QByteArray bozuk = saglam;
        for (int j = 0; j < 1 + i % 8; ++j)
            bozuk[rastgele.bounded(static_cast<int>(bozuk.size()))] = static_cast<char>(rastgele.bounded(256));
        durumlar.append({QStringLiteral("karisik%1").arg(i), bozuk, false});
    }
    for (const Durum& d : durumlar) {
        const QString yol = dosya(d.ad + QStringLiteral(".xls"), d.icerik);
        ExcelOkuyucu okuyucu;
        // Reading goes on sheet by sheet, up to 100 rows each, and stops at the first refusal,
        // which must carry a message.
        bool okundu = okuyucu.ac(yol);
        if (!okundu) {
            EXPECT_FALSE(okuyucu.hata().isEmpty()) << d.ad.toStdString();
        }
        for (int s = 1; okundu && s <= okuyucu.sayfaSayisi(); ++s) {
            okundu = okuyucu.sayfaSec(s);
            if (!okundu) {
                EXPECT_FALSE(okuyucu.hata().isEmpty()) << d.ad.toStdString();
            }
            for (int r = 1; okundu && r <= std::min(okuyucu.satirSayisi(), 100); ++r)
                okuyucu.metin(r, 1);
        }
        if (d.okunamaz) {
            EXPECT_FALSE(okundu) << d.ad.toStdString();
        }
    }
}

// A reader that crashes, hangs, writes nonsense or stops half-way gives the caller's error.
TEST_F(XlsOkuyucu, OkuyucuSureciCokerseYaDaSacmalarsaHata) {
    const QString yol = dosya(QStringLiteral("kitap.xls"), xlsfixture::bilesikDosya(xlsfixture::calismaKitabi(kitap())));
    struct Durum {
        const char* ad;
        QByteArray betik;
        QString beklenen;
    };
    const QString bozuk = QStringLiteral("dosya bozuk");
    const QList<Durum> durumlar = {
        {"çöküyor", "kill -SEGV $$", bozuk},
        {"takılıyor", "exec sleep 30", QStringLiteral("çok uzun sürdü")},
        {"saçmalıyor", "head -c 20000 /dev/urandom", bozuk},
        {"yarıda kesiliyor", R"(printf 'TXLS1A\010\000\000\000Kit')", bozuk},
        {"sonu yok", R"(printf 'TXLS1A\003\000\000\000Kit')", bozuk},
        {"sondan sonra", R"(printf 'TXLS1A\003\000\000\000KitZ\000\000\000\000A')", bozuk},
        {"hata ile çıkıyor", R"(printf 'TXLS1A\003\000\000\000KitZ\000\000\000\000'; exit 4)", bozuk},
        {"başlıksız", R"(printf 'A\003\000\000\000KitZ\000\000\000\000')", bozuk},
    };
    for (const Durum& d : durumlar) {
        // Each script is run as the reader program with a 1500 limit, far under the 30-second
        // sleep, so the hang ends as a timeout. Crashing, random output and malformed or cut-off
        // replies all end as dosya bozuk.
        const QString betik = m_dir.filePath(QStringLiteral("okuyucu.sh"));
        QFile::remove(betik);
        ASSERT_TRUE(xlsfixture::yaz(betik, "#!/bin/sh\n" + d.betik + "\n"));
        // The script is started directly, so its owner needs execute permission.
        QFile::setPermissions(betik, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        XlsKaynagi::okuyucuAyarla(betik, 1500);
        ExcelOkuyucu okuyucu;
        EXPECT_FALSE(okuyucu.ac(yol)) << d.ad;
        EXPECT_TRUE(okuyucu.hata().contains(d.beklenen)) << d.ad << ": " << okuyucu.hata().toStdString();
    }

    // A reader path with no file behind it cannot be started at all.
    XlsKaynagi::okuyucuAyarla(m_dir.filePath(QStringLiteral("yok")), 1500);
    ExcelOkuyucu okuyucu;
    EXPECT_FALSE(okuyucu.ac(yol));
    EXPECT_TRUE(okuyucu.hata().contains(QStringLiteral("çalıştırılamadı"))) << okuyucu.hata().toStdString();
}
