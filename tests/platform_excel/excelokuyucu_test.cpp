/*
 * Drives the workbook reader through hand-built packages and checks each cell's kind, display text
 * and value. The fixture parts are zipped into a temporary folder and opened with ac(); each sheet
 * is then read after sayfaSec(), and hata() holds the reason whenever a step returns false. The
 * tests cover finding sheets through relationships, shared and inline strings, and Turkish text
 * for numbers, dates and booleans. They also cover the 1904 date system, merged ranges, files that
 * are not workbooks, and one broken sheet inside an otherwise readable workbook.
 */
#include "platform/excel/excelokuyucu.h"
#include "support/xlsxfixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::ExcelHucre;
using platform::ExcelOkuyucu;

namespace {

// A workbook whose sheets stand in the workbook in another order than their part names, with a chart sheet
// that is not a worksheet, shared strings (one rich, with a phonetic run), styles with a built-in date format,
// a custom date-and-time format and "0.00", and a first sheet with every kind of cell.
xlsxfixture::Parcalar karisikKitap() {
    using namespace xlsxfixture;
    Parcalar p;
    p.append({QStringLiteral("_rels/.rels"), paketIliskileri()});
    // Workbook order is Üyeler, Grafik, Kitaplar, so sheet 1 is sheet2.xml. Grafik points to a
    // chartsheet and is expected to be left out of the sheet list, while the hidden Kitaplar stays
    // in it.
    p.append({QStringLiteral("xl/workbook.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<workbookPr/>
<sheets>
<sheet name="Üyeler" sheetId="2" r:id="rId2"/>
<sheet name="Grafik" sheetId="3" r:id="rId3"/>
<sheet name="Kitaplar" sheetId="1" r:id="rId1" state="hidden"/>
</sheets></workbook>)"});
    // rId2 has an absolute target and rId1 a relative one; both must resolve to parts under xl/.
    p.append({QStringLiteral("xl/_rels/workbook.xml.rels"), R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet" Target="chartsheets/sheet1.xml"/>
<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
<Relationship Id="rId5" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>)"});
    // The second entry's two runs must join into "Ayşe Işık" with the phonetic text dropped. In
    // the fourth, _x000D_ becomes a carriage return and _x005F_ escapes the underscore, so
    // "_x0041_" stays literal.
    p.append({QStringLiteral("xl/sharedStrings.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="4" uniqueCount="4">
<si><t>Numarası</t></si>
<si><r><rPr><b/></rPr><t xml:space="preserve">Ayşe </t></r><r><t>Işık</t></r><rPh sb="0" eb="1"><t>yok</t></rPh></si>
<si><t xml:space="preserve">  </t></si>
<si><t>satır_x000D_sonu a_x005F_x0041_b</t></si>
</sst>)"});
    // Style index 1 uses built-in format 14 (a date), 2 a custom date and time, 3 format 2 (two
    // decimals), and 4 a currency format with a quoted suffix. The index is the position of the xf
    // in cellXfs.
    p.append({QStringLiteral("xl/styles.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="2"><numFmt numFmtId="164" formatCode="d/m/yyyy\ h:mm"/><numFmt numFmtId="165" formatCode="#,##0.00\ &quot;TL&quot;"/></numFmts>
<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>
<cellXfs count="5"><xf numFmtId="0"/><xf numFmtId="14" applyNumberFormat="1"/><xf numFmtId="164"/><xf numFmtId="2"/><xf numFmtId="165"/></cellXfs>
</styleSheet>)"});
    // Row 5's cells have no r, so they are expected at A5 and B5 by position until F5 gives its
    // own address. D4 has a style but no value and must read as empty.
    p.append({QStringLiteral("xl/worksheets/sheet2.xml"), sayfa(R"(<sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>Öğrenci</t></is></c></row>
<row r="2"><c r="A2" t="b"><v>1</v></c><c r="B2" t="b"><v>0</v></c><c r="C2" t="e"><v>#N/A</v></c><c r="D2" t="e"><v>#DIV/0!</v></c></row>
<row r="3"><c r="A3" s="1"><v>45351</v></c><c r="B3" s="2"><v>45351.5</v></c><c r="C3" s="3"><v>2.5</v></c><c r="D3" s="4"><v>-1234.5</v></c></row>
<row r="4"><c r="A4"><v>12345678901</v></c><c r="B4"><v>0.1</v></c><c r="C4" t="str"><f>A4&amp;"x"</f><v>=1+1</v></c><c r="D4" s="1"/><c r="E4" t="s"><v>2</v></c></row>
<row><c><v>7</v></c><c><v>8</v></c><c r="F5" t="d"><v>2024-02-29T06:30:00</v></c></row>
<row r="7"><c r="B7" t="inlineStr"><is><r><t>birleşik</t></r></is></c><c r="H7" t="s"><v>3</v></c></row>
</sheetData><mergeCells count="1"><mergeCell ref="B7:C8"/></mergeCells>)")});
    // A one-cell sheet for the hidden Kitaplar, which is read as sheet 2.
    p.append({QStringLiteral("xl/worksheets/sheet1.xml"),
              sayfa(R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData>)")});
    return p;
}

} // namespace

TEST(ExcelOkuyucu, ElYapimiKitaptaHucreTurleriVeMetinleri) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("karisik.xlsx"));
    ASSERT_TRUE(xlsxfixture::zipYaz(yol, karisikKitap()));

    ExcelOkuyucu okuyucu;
    ASSERT_TRUE(okuyucu.ac(yol)) << okuyucu.hata().toStdString();
    EXPECT_EQ(okuyucu.sayfaAdlari(), (QStringList{QStringLiteral("Üyeler"), QStringLiteral("Kitaplar")}));
    ASSERT_TRUE(okuyucu.sayfaSec(1)) << okuyucu.hata().toStdString();
    // The counts reach the highest used row and column (row 7, and column 8 from H7). The merge
    // down to C8 does not raise the row count to 8.
    EXPECT_EQ(okuyucu.satirSayisi(), 7);
    EXPECT_EQ(okuyucu.sutunSayisi(), 8);

    struct Beklenen {
        int satir, sutun;
        ExcelHucre::Tur tur;
        QString metin;
    };
    using T = ExcelHucre::Tur;
    // Serial 45351 shows as 29.02.2024, and 45351.5, half a day later, as 12:00. In format 165,
    // -1234.5 shows as "-1.234,50 TL", with dot grouping and a comma decimal. A general number
    // keeps all its digits (12345678901) instead of switching to an exponent. A str formula cell
    // shows its cached value "=1+1" as text. C8 lies inside B7:C8 and reads as B7.
    const QList<Beklenen> tablo = {
        {1, 1, T::Metin, QStringLiteral("Numarası")},
        {1, 2, T::Metin, QStringLiteral("Ayşe Işık")},
        {1, 3, T::Metin, QStringLiteral("Öğrenci")},
        {2, 1, T::Mantiksal, QStringLiteral("DOĞRU")},
        {2, 2, T::Mantiksal, QStringLiteral("YANLIŞ")},
        {2, 3, T::Hata, QStringLiteral("#N/A")},
        {2, 4, T::Hata, QStringLiteral("#DIV/0!")},
        {3, 1, T::Tarih, QStringLiteral("29.02.2024")},
        {3, 2, T::Tarih, QStringLiteral("29.02.2024 12:00")},
        {3, 3, T::Sayi, QStringLiteral("2,50")},
        {3, 4, T::Sayi, QStringLiteral("-1.234,50 TL")},
        {4, 1, T::Sayi, QStringLiteral("12345678901")},
        {4, 2, T::Sayi, QStringLiteral("0,1")},
        {4, 3, T::Metin, QStringLiteral("=1+1")},
        {4, 4, T::Bos, QString()},
        {4, 5, T::Metin, QStringLiteral("  ")},
        {5, 1, T::Sayi, QStringLiteral("7")},
        {5, 2, T::Sayi, QStringLiteral("8")},
        {5, 6, T::Tarih, QStringLiteral("29.02.2024 06:30")},
        {7, 2, T::Metin, QStringLiteral("birleşik")},
        {8, 3, T::Metin, QStringLiteral("birleşik")},
        {7, 8, T::Metin, QStringLiteral("satır\rsonu a_x0041_b")},
        {6, 1, T::Bos, QString()},
        {100, 100, T::Bos, QString()},
    };
    for (const Beklenen& b : tablo) {
        const ExcelHucre h = okuyucu.hucre(b.satir, b.sutun);
        EXPECT_EQ(h.tur, b.tur) << "hücre " << b.satir << "," << b.sutun;
        EXPECT_EQ(h.metin, b.metin) << "hücre " << b.satir << "," << b.sutun;
    }
    EXPECT_TRUE(okuyucu.hucre(4, 4).bosMu());
    EXPECT_FALSE(okuyucu.hucre(4, 5).bosMu()) << "a cell of blanks is not empty";
    // An error cell is not empty but reports hataMi. deger holds typed values: true for a boolean,
    // a QDateTime for a date, a double for a number.
    EXPECT_FALSE(okuyucu.hucre(2, 3).bosMu());
    EXPECT_TRUE(okuyucu.hucre(2, 3).hataMi());
    EXPECT_EQ(okuyucu.hucre(2, 1).deger, QVariant(true));
    EXPECT_EQ(okuyucu.hucre(3, 2).deger.toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(12, 0)));
    EXPECT_DOUBLE_EQ(okuyucu.hucre(3, 4).deger.toDouble(), -1234.5);

    // Sheet 2 is the hidden Kitaplar; index 3 would be the chart sheet, which is not counted, so
    // selecting it fails and sets hata().
    ASSERT_TRUE(okuyucu.sayfaSec(2));
    EXPECT_EQ(okuyucu.metin(1, 1), QStringLiteral("1"));
    EXPECT_FALSE(okuyucu.sayfaSec(3));
    EXPECT_FALSE(okuyucu.hata().isEmpty());
}

// A workbook with date1904 set, no shared strings part, and styles that have only cellXfs.
TEST(ExcelOkuyucu, Tarih1904SistemindeVeStilsizKitap) {
    using namespace xlsxfixture;
    Parcalar p;
    p.append({QStringLiteral("_rels/.rels"), paketIliskileri()});
    p.append(
        {QStringLiteral("xl/workbook.xml"),
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<workbookPr date1904="1"/><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)"});
    p.append({QStringLiteral("xl/_rels/workbook.xml.rels"),
              R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>)"});
    // Style 1 uses built-in format 14 without applyNumberFormat, and the cell must still show as a
    // date.
    p.append({QStringLiteral("xl/styles.xml"),
              R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<cellXfs><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs></styleSheet>)"});
    p.append(
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         sayfa(
             R"(<sheetData><row r="2"><c r="C2" s="1"><v>0</v></c><c r="D2" s="1"><v>43524</v></c></row></sheetData>)")});
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("k1904.xlsx"));
    ASSERT_TRUE(zipYaz(yol, p));
    ExcelOkuyucu okuyucu;
    ASSERT_TRUE(okuyucu.ac(yol)) << okuyucu.hata().toStdString();
    ASSERT_TRUE(okuyucu.sayfaSec(1));
    // In the 1904 system serial 0 is 1 January 1904, so 43524 lands on 1 March 2023.
    EXPECT_EQ(okuyucu.metin(2, 3), QStringLiteral("01.01.1904"));
    EXPECT_EQ(okuyucu.metin(2, 4), QStringLiteral("01.03.2023"));
    // Counts run from A1, not from the first used cell, so C2:D2 gives two rows and four columns.
    EXPECT_EQ(okuyucu.satirSayisi(), 2);
    EXPECT_EQ(okuyucu.sutunSayisi(), 4);
}

// Every kind of unreadable input must fail ac() with a message and leave the reader closed, with
// its queries answering as empty.
TEST(ExcelOkuyucu, OkunamayanDosyalarAciklamaIleReddedilir) {
    QTemporaryDir dir;
    auto dosya = [&](const QString& ad, const QByteArray& icerik) {
        const QString yol = dir.filePath(ad);
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        return yol;
    };
    // A valid zip that holds no workbook part.
    const QString zipAmaKitapDegil = dir.filePath(QStringLiteral("arsiv.xlsx"));
    ASSERT_TRUE(xlsxfixture::zipYaz(zipAmaKitapDegil, {{QStringLiteral("benioku.txt"), "merhaba"}}));

    // The inputs are a missing file, a directory, an empty file, and text under a .xls name. Then
    // come a few header bytes followed by filler under .xlsx, a header followed by zeros under
    // .xls, and the zip without a workbook.
    const QStringList yollar = {
        dir.filePath(QStringLiteral("yok.xlsx")),
        dir.path(),
        dosya(QStringLiteral("bos.xlsx"), QByteArray()),
        dosya(QStringLiteral("metin.xls"), "Adı;Soyadı\n"),
        dosya(QStringLiteral("bozukzip.xlsx"), QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x')),
        dosya(QStringLiteral("bozuk.xls"), QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(600, '\0')),
        zipAmaKitapDegil,
    };
    for (const QString& yol : yollar) {
        ExcelOkuyucu okuyucu;
        EXPECT_FALSE(okuyucu.ac(yol)) << yol.toStdString();
        EXPECT_FALSE(okuyucu.hata().isEmpty()) << yol.toStdString();
        EXPECT_FALSE(okuyucu.acikMi());
        EXPECT_TRUE(okuyucu.sayfaAdlari().isEmpty());
        EXPECT_FALSE(okuyucu.sayfaSec(1));
        // Queries on a reader that failed to open must still return empty results rather than
        // fail.
        EXPECT_TRUE(okuyucu.hucre(1, 1).bosMu());
    }
}

// Sheet 2 (Kitaplar, part sheet1.xml) is cut off mid-element and has no namespace. Selecting it
// must fail, while the workbook stays open.
TEST(ExcelOkuyucu, BozukSayfaSecilemezAmaKitapAcikKalir) {
    auto p = karisikKitap();
    for (auto& parca : p)
        if (parca.first == QStringLiteral("xl/worksheets/sheet1.xml"))
            parca.second = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c>";
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("yarim.xlsx"));
    ASSERT_TRUE(xlsxfixture::zipYaz(yol, p));
    ExcelOkuyucu okuyucu;
    ASSERT_TRUE(okuyucu.ac(yol));
    EXPECT_FALSE(okuyucu.sayfaSec(2));
    EXPECT_FALSE(okuyucu.hata().isEmpty());
    // Selecting another sheet after a failed one must succeed, so the failure leaves no
    // half-loaded sheet behind.
    EXPECT_TRUE(okuyucu.sayfaSec(1)) << okuyucu.hata().toStdString();
    EXPECT_EQ(okuyucu.metin(1, 1), QStringLiteral("Numarası"));
}
