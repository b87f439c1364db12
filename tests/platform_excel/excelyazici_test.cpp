/*
 * Writes workbooks with the writer and reads them back with the reader, checking that kinds,
 * formats, merged titles and sheet names survive the round trip. The writer is used in this order:
 * ac() on the target path, optional sayfaEkle(), title and header rows, column settings, cell
 * writes, then kapat(). kapat() must succeed for the file to appear, and hata() gives the reason
 * for any false return. Other tests cover a large sheet checked cell by cell, an export stopped
 * early, an unwritable or vanished folder, a writer dropped without closing, and refused sheet
 * names and addresses.
 */
#include "platform/excel/excelokuyucu.h"
#include "platform/excel/excelyazici.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using platform::ExcelHucre;
using platform::ExcelOkuyucu;
using platform::ExcelYazici;
using platform::HucreBicimi;

namespace {

// Builds a bordered cell format, optionally with a number format code.
HucreBicimi kenarli(const QString& sayiBicimi = QString()) {
    HucreBicimi b;
    b.kenarlik = true;
    b.sayiBicimi = sayiBicimi;
    return b;
}

// Reads one part of the zip directly with libzip, so the test can inspect the XML the writer
// produced. It returns an empty array when the archive cannot be opened or the part is not in it.
// zip_discard closes the archive without writing anything back.
QByteArray parca(const QString& yol, const char* ad) {
    int hata = 0;
    zip_t* z = zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &hata);
    if (!z) return {};
    QByteArray icerik;
    zip_stat_t st;
    if (zip_stat(z, ad, 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, ad, 0);
        icerik.resize(static_cast<qsizetype>(st.size));
        zip_fread(f, icerik.data(), st.size);
        zip_fclose(f);
    }
    zip_discard(z);
    return icerik;
}

// Lists every file in the folder, hidden ones included, so a leftover temporary file would show
// up.
QStringList klasordekiler(const QString& klasor) {
    return QDir(klasor).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(ExcelYazici, TurlerBicimlerBaslikVeSayfalarGeriOkunur) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("liste.xlsx"));
    ExcelYazici y;
    ASSERT_TRUE(y.ac(yol)) << y.hata().toStdString();
    ASSERT_TRUE(y.sayfaEkle(QStringLiteral("Kitap Listesi")));
    const QString baslik = QStringLiteral("Kitap Künyesi: ĞÜŞİÖÇ ğüşıöç (0000000001236)");
    // The title goes in row 1 across 6 columns, and on reading every cell of the merge returns it.
    ASSERT_TRUE(y.baslikYaz(1, baslik, 6));
    ASSERT_TRUE(y.basliklariYaz(2, {QStringLiteral("Sıra No"), QStringLiteral("Barkod"), QStringLiteral("Fiyatı"),
                                    QStringLiteral("Veriliş T."), QStringLiteral("Formül"), QStringLiteral("Boş")}));
    // Column 2 gets the text format "@" and column 3 a currency format. Cells written later
    // without a number format of their own read back with these: 1234.5 in column 3 reads as
    // "1.234,50 TL" and -0.5 as "-0,50 TL".
    ASSERT_TRUE(y.sutunAyarla(2, 15, kenarli(QStringLiteral("@"))));
    ASSERT_TRUE(y.sutunAyarla(3, 12, kenarli(QStringLiteral("#,##0.00 TL"))));
    ASSERT_TRUE(y.yaz(3, 1, 1, kenarli()));
    // Under the text format the barcode keeps its leading zeros and reads back as text.
    ASSERT_TRUE(y.yaz(3, 2, QStringLiteral("0000000001236")));
    ASSERT_TRUE(y.yaz(3, 3, 1234.5));
    ASSERT_TRUE(y.yaz(3, 4, QDate(2024, 2, 29), kenarli()));
    // A string that begins with = is stored as text, not as a formula, which the <f> check below
    // confirms.
    ASSERT_TRUE(y.yaz(3, 5, QStringLiteral("=1+1"), kenarli()));
    // An invalid QVariant writes a bordered but empty cell, which reads back as Bos.
    ASSERT_TRUE(y.yaz(3, 6, QVariant(), kenarli()));
    ASSERT_TRUE(y.yaz(4, 1, 2.75));
    ASSERT_TRUE(y.yaz(4, 2, 1236)); // a number in a text column stays a number
    ASSERT_TRUE(y.yaz(4, 3, -0.5));
    // A QDateTime keeps its hours and minutes, while the plain QDate written earlier reads back as
    // a QDateTime at midnight.
    ASSERT_TRUE(y.yaz(4, 4, QDateTime(QDate(2023, 12, 31), QTime(23, 59))));
    ASSERT_TRUE(y.yaz(4, 5, true));
    // A function call written from data likewise stays literal text.
    ASSERT_TRUE(y.yaz(4, 6, QStringLiteral("=HYPERLINK(\"http://x\")")));
    ASSERT_TRUE(y.sayfaEkle(QStringLiteral("Üyeler")));
    ASSERT_TRUE(y.yaz(1, 1, QStringLiteral("İkinci sayfa")));
    ASSERT_TRUE(y.kapat()) << y.hata().toStdString();
    EXPECT_EQ(klasordekiler(dir.path()), QStringList{QStringLiteral("liste.xlsx")}) << "no temporary file is left";

    // No formula is written from data.
    EXPECT_FALSE(parca(yol, "xl/worksheets/sheet1.xml").contains("<f>"));

    ExcelOkuyucu o;
    ASSERT_TRUE(o.ac(yol)) << o.hata().toStdString();
    EXPECT_EQ(o.sayfaAdlari(), (QStringList{QStringLiteral("Kitap Listesi"), QStringLiteral("Üyeler")}));
    ASSERT_TRUE(o.sayfaSec(1));
    // Row 4 and column 6 are the last ones written; the second sheet does not change these counts.
    EXPECT_EQ(o.satirSayisi(), 4);
    EXPECT_EQ(o.sutunSayisi(), 6);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(o.metin(1, c), baslik) << "merged title, column " << c;
    EXPECT_EQ(o.metin(2, 1), QStringLiteral("Sıra No"));
    EXPECT_EQ(o.metin(2, 4), QStringLiteral("Veriliş T."));

    using T = ExcelHucre::Tur;
    struct Beklenen {
        int satir, sutun;
        T tur;
        QString metin;
        QVariant deger;
    };
    const QList<Beklenen> tablo = {
        {3, 1, T::Sayi, QStringLiteral("1"), 1.0},
        {3, 2, T::Metin, QStringLiteral("0000000001236"), QStringLiteral("0000000001236")},
        {3, 3, T::Sayi, QStringLiteral("1.234,50 TL"), 1234.5},
        {3, 4, T::Tarih, QStringLiteral("29.02.2024"), QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
        {3, 5, T::Metin, QStringLiteral("=1+1"), QStringLiteral("=1+1")},
        {3, 6, T::Bos, QString(), QVariant()},
        {4, 1, T::Sayi, QStringLiteral("2,75"), 2.75},
        {4, 2, T::Sayi, QStringLiteral("1236"), 1236.0},
        {4, 3, T::Sayi, QStringLiteral("-0,50 TL"), -0.5},
        {4, 4, T::Tarih, QStringLiteral("31.12.2023 23:59"), QDateTime(QDate(2023, 12, 31), QTime(23, 59))},
        {4, 5, T::Mantiksal, QStringLiteral("DOĞRU"), true},
        {4, 6, T::Metin, QStringLiteral("=HYPERLINK(\"http://x\")"), QStringLiteral("=HYPERLINK(\"http://x\")")},
    };
    for (const Beklenen& b : tablo) {
        const ExcelHucre h = o.hucre(b.satir, b.sutun);
        EXPECT_EQ(h.tur, b.tur) << "hücre " << b.satir << "," << b.sutun;
        EXPECT_EQ(h.metin, b.metin) << "hücre " << b.satir << "," << b.sutun;
        EXPECT_EQ(h.deger, b.deger) << "hücre " << b.satir << "," << b.sutun;
    }
    ASSERT_TRUE(o.sayfaSec(2));
    EXPECT_EQ(o.metin(1, 1), QStringLiteral("İkinci sayfa"));
}

// Writes ten thousand rows of six kinds and compares each cell with what was written.
TEST(ExcelYazici, OnBinSatirHucreHucreGeriOkunur) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("buyuk.xlsx"));
    constexpr int kSatir = 10000;
    auto metin = [](int i) { return QStringLiteral("Kitap Adı %1 ğüşiöçİ").arg(i); };
    // Barcodes are zero-padded to 13 digits (7 becomes 0000000000007), so they survive only as
    // text.
    auto barkod = [](int i) { return QStringLiteral("%1").arg(i, 13, 10, QChar(u'0')); };
    // The offset wraps every 1500 days, so dates repeat instead of running ever further from
    // 2020-01-01.
    auto gun = [](int i) { return QDate(2020, 1, 1).addDays(i % 1500); };
    // Prices such as 1 * 1.25 + 0.1 = 1.35 are not exact in binary, so the exact comparison at the
    // end checks that the stored double is written and read back without loss.
    auto fiyat = [](int i) { return i * 1.25 + 0.1; };

    ExcelYazici y;
    ASSERT_TRUE(y.ac(yol));
    ASSERT_TRUE(y.sayfaEkle(QStringLiteral("Liste")));
    ASSERT_TRUE(y.baslikYaz(1, QStringLiteral("Kitap Listesi"), 6));
    ASSERT_TRUE(y.basliklariYaz(2, {QStringLiteral("Sıra No"), QStringLiteral("Barkod"), QStringLiteral("Kitap Adı"),
                                    QStringLiteral("Tarih"), QStringLiteral("Fiyat"), QStringLiteral("Ödünçte")}));
    // The return values of sutunAyarla are not checked in this test.
    y.sutunAyarla(1, 8, kenarli());
    y.sutunAyarla(2, 15, kenarli(QStringLiteral("@")));
    y.sutunAyarla(3, 25, kenarli());
    // The writer's format code uses mm for the month, while the expected text below uses Qt's
    // dd.MM.yyyy, where MM is the month.
    y.sutunAyarla(4, 12, kenarli(QStringLiteral("dd.mm.yyyy")));
    y.sutunAyarla(5, 12, kenarli(QStringLiteral("#,##0.00 TL")));
    y.sutunAyarla(6, 8, kenarli());
    for (int i = 1; i <= kSatir; ++i) {
        const int r = i + 2;
        ASSERT_TRUE(y.yaz(r, 1, i) && y.yaz(r, 2, barkod(i)) && y.yaz(r, 3, metin(i)) && y.yaz(r, 4, gun(i)) &&
                    y.yaz(r, 5, fiyat(i)) && y.yaz(r, 6, i % 3 == 0))
            << y.hata().toStdString();
    }
    ASSERT_TRUE(y.kapat()) << y.hata().toStdString();

    ExcelOkuyucu o;
    ASSERT_TRUE(o.ac(yol));
    ASSERT_TRUE(o.sayfaSec(1));
    ASSERT_EQ(o.satirSayisi(), kSatir + 2);
    ASSERT_EQ(o.sutunSayisi(), 6);
    // Row 1 is the merged title, so column 3 inside it returns the title text too.
    EXPECT_EQ(o.metin(1, 3), QStringLiteral("Kitap Listesi"));
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    int hatalar = 0;
    // Stops after ten reported mismatches, so a broken writer cannot produce thousands of
    // failures.
    for (int i = 1; i <= kSatir && hatalar < 10; ++i) {
        const int r = i + 2;
        const auto fark = [&](int c, const QString& beklenen) {
            const QString okunan = o.metin(r, c);
            if (okunan == beklenen) return;
            ++hatalar;
            ADD_FAILURE() << "satır " << r << " sütun " << c << ": \"" << okunan.toStdString() << "\" yerine \""
                          << beklenen.toStdString() << "\"";
        };
        fark(1, QString::number(i));
        fark(2, barkod(i));
        fark(3, metin(i));
        fark(4, gun(i).toString(QStringLiteral("dd.MM.yyyy")));
        // The expected price text comes from Qt's Turkish locale: 1.35 gives "1,35 TL", and 1250.1
        // (i = 1000) gives "1.250,10 TL".
        fark(5, tr.toString(fiyat(i), 'f', 2) + QStringLiteral(" TL"));
        fark(6, i % 3 == 0 ? QStringLiteral("DOĞRU") : QStringLiteral("YANLIŞ"));
        // Also checks the kinds: the padded barcode must be text, the day a date, and the price
        // the exact double.
        if (o.hucre(r, 2).tur != ExcelHucre::Tur::Metin || o.hucre(r, 4).tur != ExcelHucre::Tur::Tarih ||
            o.hucre(r, 5).deger.toDouble() != fiyat(i)) {
            ++hatalar;
            ADD_FAILURE() << "satır " << r << ": tür ya da değer farklı";
        }
    }
}

// Writes rows until a flag is set after the 37th, then closes; every row written before the stop
// must be in the file.
TEST(ExcelYazici, DurdurulanAktarimYazilanSatirlariTutar) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("durdurulan.xlsx"));
    ExcelYazici y;
    ASSERT_TRUE(y.ac(yol));
    // No sheet was added, so the writes go to a default sheet, which is expected back as "Sayfa1".
    ASSERT_TRUE(y.baslikYaz(1, QStringLiteral("Liste"), 2));
    ASSERT_TRUE(y.basliklariYaz(2, {QStringLiteral("Sıra No"), QStringLiteral("Adı")}));
    bool durdur = false;
    int yazilan = 0;
    for (int i = 1; i <= 500 && !durdur; ++i) {
        ASSERT_TRUE(y.yaz(i + 2, 1, i, kenarli()));
        ASSERT_TRUE(y.yaz(i + 2, 2, QStringLiteral("Ad %1").arg(i), kenarli()));
        ++yazilan;
        durdur = i == 37; // the stop button was pressed during this turn
    }
    ASSERT_TRUE(y.kapat());

    ExcelOkuyucu o;
    ASSERT_TRUE(o.ac(yol));
    ASSERT_EQ(o.sayfaAdlari(), QStringList{QStringLiteral("Sayfa1")});
    ASSERT_TRUE(o.sayfaSec(1));
    // 37 data rows after the title and header rows give 39 rows, and row 40 stays empty.
    EXPECT_EQ(o.satirSayisi(), yazilan + 2);
    EXPECT_EQ(o.metin(39, 1), QStringLiteral("37"));
    EXPECT_EQ(o.metin(39, 2), QStringLiteral("Ad 37"));
    EXPECT_TRUE(o.hucre(40, 1).bosMu());
}

TEST(ExcelYazici, YazilamayanYolHataVerirYarimDosyaBirakmaz) {
    QTemporaryDir dir;
    {
        ExcelYazici y;
        // The writer refuses a path in a missing folder, then refuses kapat() and yaz() while
        // nothing is open, and also refuses a directory as the target.
        EXPECT_FALSE(y.ac(dir.filePath(QStringLiteral("olmayan/klasor/a.xlsx"))));
        EXPECT_FALSE(y.hata().isEmpty());
        EXPECT_FALSE(y.kapat());
        EXPECT_FALSE(y.yaz(1, 1, 1));
        EXPECT_FALSE(y.ac(dir.path()));
    }
    // The folder disappears while the export runs: closing fails and leaves nothing under the target's name.
    const QString klasor = dir.filePath(QStringLiteral("giden"));
    ASSERT_TRUE(QDir().mkpath(klasor));
    const QString yol = klasor + QStringLiteral("/liste.xlsx");
    ExcelYazici y;
    ASSERT_TRUE(y.ac(yol));
    ASSERT_TRUE(y.yaz(1, 1, QStringLiteral("veri")));
    // The folder is removed after ac() and a write have succeeded, so kapat() must report the
    // failure rather than succeed.
    ASSERT_TRUE(QDir(klasor).removeRecursively());
    EXPECT_FALSE(y.kapat());
    EXPECT_FALSE(y.hata().isEmpty());
    EXPECT_FALSE(QFile::exists(yol));
}

TEST(ExcelYazici, KapatilmayanYaziciHicbirSeyBirakmazEskiDosyaKorunur) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("liste.xlsx"));
    {
        // A file with known content already stands at the target path.
        QFile eski(yol);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("eski");
    }
    {
        ExcelYazici y;
        ASSERT_TRUE(y.ac(yol));
        ASSERT_TRUE(y.yaz(1, 1, 5));
    } // destroyed without kapat()
    // Dropping an unclosed writer must leave the old file's bytes in place and no other file in
    // the folder.
    EXPECT_EQ(klasordekiler(dir.path()), QStringList{QStringLiteral("liste.xlsx")});
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("eski"));
}

TEST(ExcelYazici, GecersizSayfaAdiVeHucreAdresiReddedilir) {
    QTemporaryDir dir;
    ExcelYazici y;
    ASSERT_TRUE(y.ac(dir.filePath(QStringLiteral("a.xlsx"))));
    // A sheet name containing / and a name of 32 characters are refused, and so is a name already
    // in use.
    EXPECT_FALSE(y.sayfaEkle(QStringLiteral("a/b")));
    EXPECT_FALSE(y.sayfaEkle(QString(32, u'x')));
    ASSERT_TRUE(y.sayfaEkle(QStringLiteral("Liste")));
    EXPECT_FALSE(y.sayfaEkle(QStringLiteral("Liste")));
    // Row 0 and column 16385 fall outside the sheet, and 40000 characters exceed what a cell can
    // hold.
    EXPECT_FALSE(y.yaz(0, 1, 1));
    EXPECT_FALSE(y.yaz(1, 16385, 1));
    EXPECT_FALSE(y.yaz(1, 1, QString(40000, u'a'))) << "longer than a cell can hold";
    // Refused calls leave the writer usable, so it still closes successfully.
    EXPECT_TRUE(y.kapat()) << y.hata().toStdString();
}
