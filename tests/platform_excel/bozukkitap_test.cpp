// Workbooks built to break a reader: every one is refused with a message or read in bounded time and memory.
#include "platform/excel/excelokuyucu.h"
#include "support/xlsxfixture.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::ExcelOkuyucu;

namespace {

QByteArray hucreler(int satir, int ilkSutun, int sonSutun) {
    QByteArray xml;
    for (int c = ilkSutun; c <= sonSutun; ++c)
        xml += "<c><v>" + QByteArray::number(c) + "</v></c>";
    return "<row r=\"" + QByteArray::number(satir) + "\">" + xml + "</row>";
}

// "A", "Z", "AA", ... for a 1-based column.
QByteArray sutunAdi(int sutun) {
    QByteArray ad;
    for (; sutun > 0; sutun = (sutun - 1) / 26)
        ad.prepend(static_cast<char>('A' + (sutun - 1) % 26));
    return ad;
}

QByteArray adres(int satir, int sutun) {
    return sutunAdi(sutun) + QByteArray::number(satir);
}

class BozukKitap : public ::testing::Test {
protected:
    // Writes the workbook and opens it; false when the workbook itself is refused.
    bool ac(const xlsxfixture::Parcalar& parcalar) {
        const QString yol = m_dir.filePath(QStringLiteral("kitap%1.xlsx").arg(++m_sayac));
        EXPECT_TRUE(xlsxfixture::zipYaz(yol, parcalar));
        return m_okuyucu.ac(yol);
    }

    QTemporaryDir m_dir;
    int m_sayac = 0;
    ExcelOkuyucu m_okuyucu;
};

} // namespace

TEST_F(BozukKitap, SayfaSinirlariDisindakiSatirVeSutunOkunamazSayilir) {
    const QList<QByteArray> sayfalar = {
        R"(<row r="2147483647"><c><v>1</v></c></row>)",
        R"(<row r="200000000"><c r="A200000000"><v>1</v></c></row>)",
        R"(<row r="99999999999999999999999"><c><v>1</v></c></row>)",
        R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)",
        R"(<row r="1"><c r="AAAAAAAAAAAAAAAA1"><v>1</v></c></row>)",
        R"(<row r="1048576"/><row><c><v>1</v></c></row>)",
        hucreler(1, 1, 16385),
    };
    for (const QByteArray& sayfa : sayfalar) {
        ASSERT_TRUE(ac(xlsxfixture::tekSayfalikKitap(xlsxfixture::sayfa("<sheetData>" + sayfa + "</sheetData>"))))
            << m_okuyucu.hata().toStdString();
        EXPECT_FALSE(m_okuyucu.sayfaSec(1)) << sayfa.left(80).toStdString();
        EXPECT_TRUE(m_okuyucu.hata().contains(QStringLiteral("sınırları"))) << m_okuyucu.hata().toStdString();
        EXPECT_EQ(m_okuyucu.satirSayisi(), 0);
    }

    // The last row and column of a sheet are read, and the sheet is held by its cells, not by its size.
    ASSERT_TRUE(ac(xlsxfixture::tekSayfalikKitap(xlsxfixture::sayfa(
        R"(<sheetData><row r="1048576"><c r="XFD1048576"><v>5</v></c></row></sheetData>)"))));
    ASSERT_TRUE(m_okuyucu.sayfaSec(1)) << m_okuyucu.hata().toStdString();
    EXPECT_EQ(m_okuyucu.satirSayisi(), 1048576);
    EXPECT_EQ(m_okuyucu.sutunSayisi(), 16384);
    EXPECT_EQ(m_okuyucu.metin(1048576, 16384), QStringLiteral("5"));
    EXPECT_TRUE(m_okuyucu.hucre(1048575, 16384).bosMu());
}

TEST_F(BozukKitap, DerinIceGirmisZenginMetinOkunur) {
    constexpr int kDerinlik = 100000;
    QByteArray derin = "<si><r><t>a";
    for (int i = 0; i < kDerinlik; ++i)
        derin += "<b>";
    derin += "x";
    for (int i = 0; i < kDerinlik; ++i)
        derin += "</b>";
    derin += "y</t></r><rPh><t>okunmaz</t></rPh></si>";
    const QByteArray paylasilan =
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + derin + "<si><t>b</t></si></sst>";
    ASSERT_TRUE(ac(xlsxfixture::tekSayfalikKitap(
        xlsxfixture::sayfa(
            R"(<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row></sheetData>)"),
        paylasilan)))
        << m_okuyucu.hata().toStdString();
    ASSERT_TRUE(m_okuyucu.sayfaSec(1)) << m_okuyucu.hata().toStdString();
    EXPECT_EQ(m_okuyucu.metin(1, 1), QStringLiteral("axy"));
    EXPECT_EQ(m_okuyucu.metin(1, 2), QStringLiteral("b"));
}

// A part that unpacks to far more than it packs to is refused while it is being read, whichever part it is.
TEST_F(BozukKitap, AsiriSikistirilmisBolumReddedilir) {
    // 24 MB of blanks pack to a few kilobytes.
    const QByteArray dolgu(24 * 1024 * 1024, ' ');
    const QByteArray sayfa = xlsxfixture::sayfa("<sheetData>" + dolgu + "</sheetData>");
    const QByteArray paylasilan = "<sst>" + dolgu + "</sst>";

    ASSERT_TRUE(ac(xlsxfixture::tekSayfalikKitap(sayfa))) << m_okuyucu.hata().toStdString();
    EXPECT_FALSE(m_okuyucu.sayfaSec(1));
    EXPECT_TRUE(m_okuyucu.hata().contains(QStringLiteral("fazla büyük"))) << m_okuyucu.hata().toStdString();

    EXPECT_FALSE(ac(xlsxfixture::tekSayfalikKitap(xlsxfixture::sayfa("<sheetData/>"), paylasilan)));
    EXPECT_TRUE(m_okuyucu.hata().contains(QStringLiteral("fazla büyük"))) << m_okuyucu.hata().toStdString();

    // Blanks that are not packed past the ratio are read.
    ASSERT_TRUE(ac(xlsxfixture::tekSayfalikKitap(xlsxfixture::sayfa(
        "<sheetData>" + QByteArray(1024 * 1024, ' ') + R"(<row r="1"><c r="A1"><v>3</v></c></row></sheetData>)"))));
    ASSERT_TRUE(m_okuyucu.sayfaSec(1)) << m_okuyucu.hata().toStdString();
    EXPECT_EQ(m_okuyucu.metin(1, 1), QStringLiteral("3"));
}

// Many merged ranges, some overlapping: each cell reads as the top-left cell of the first range in the file
// that holds it, as a scan over every range would find it.
TEST_F(BozukKitap, BirlesikAlanlarDizinleBulunur) {
    constexpr int kSatir = 300;
    constexpr int kSutun = 60;
    struct Alan {
        int r1, c1, r2, c2;
    };
    QRandomGenerator rastgele(7);
    QList<Alan> alanlar;
    for (int i = 0; i < 3000; ++i) {
        const int r1 = rastgele.bounded(1, kSatir + 1);
        const int c1 = rastgele.bounded(1, kSutun + 1);
        const int buyuk = i % 100 == 0 ? 40 : 3;
        alanlar.append({r1, c1, std::min(kSatir, r1 + rastgele.bounded(buyuk)),
                        std::min(kSutun, c1 + rastgele.bounded(buyuk))});
    }
    QByteArray xml = "<sheetData>";
    for (int r = 1; r <= kSatir; ++r) {
        xml += "<row r=\"" + QByteArray::number(r) + "\">";
        for (int c = 1; c <= kSutun; ++c)
            xml += "<c r=\"" + adres(r, c) + "\"><v>" + QByteArray::number(r * 1000 + c) + "</v></c>";
        xml += "</row>";
    }
    xml += "</sheetData><mergeCells>";
    for (const Alan& a : alanlar)
        xml += "<mergeCell ref=\"" + adres(a.r1, a.c1) + ":" + adres(a.r2, a.c2) + "\"/>";
    xml += "</mergeCells>";
    ASSERT_TRUE(ac(xlsxfixture::tekSayfalikKitap(xlsxfixture::sayfa(xml))));
    ASSERT_TRUE(m_okuyucu.sayfaSec(1)) << m_okuyucu.hata().toStdString();

    int yanlis = 0;
    for (int r = 1; r <= kSatir + 1; ++r) {
        for (int c = 1; c <= kSutun + 1; ++c) {
            QString beklenen = r <= kSatir && c <= kSutun ? QString::number(r * 1000 + c) : QString();
            for (const Alan& a : alanlar) {
                if (r >= a.r1 && r <= a.r2 && c >= a.c1 && c <= a.c2) {
                    beklenen = QString::number(a.r1 * 1000 + a.c1);
                    break;
                }
            }
            if (m_okuyucu.metin(r, c) != beklenen && ++yanlis < 5)
                ADD_FAILURE() << "hücre " << r << "," << c << ": " << m_okuyucu.metin(r, c).toStdString()
                              << " yerine " << beklenen.toStdString();
        }
    }
    EXPECT_EQ(yanlis, 0);
}
