/*
 * Checks SayiBicimi and ExcelTarih against fixed tables. SayiBicimi turns an Excel number format
 * code into Turkish-style text for a value. It also sorts codes into general, text, number or date
 * and tells which date and time parts a date code shows. yazmayaHazirla quotes bare letter runs
 * before a code is written back. ExcelTarih converts serial day numbers to QDateTime and back, on
 * the 1900 base by default and on the 1904 base when asked.
 */
#include "platform/excel/exceltarih.h"
#include "platform/excel/sayibicimi.h"

#include <gtest/gtest.h>

using platform::ExcelTarih;
using platform::SayiBicimi;

TEST(SayiBicimi, SayilarTurkceGosterilir) {
    struct Durum {
        const char16_t* kod;
        double deger;
        const char16_t* beklenen;
    };
    // Output uses a comma for decimals and a dot for grouping. Halves round away from zero (2,5 →
    // 3, -2,5 → -3), and 1.005, stored as a double a little under 1.005, still shows as 1,01. A
    // trailing comma divides by a thousand (1234567 → 1.235), and % multiplies by a hundred. The
    // second section takes negatives without their sign and the third takes zero. General hides
    // float noise (0.1 + 0.2 → 0,3) and keeps eleven digits whole, but turns 1e20 into E notation.
    // A colour tag is dropped, and @ and a fraction code show a plain decimal.
    const Durum tablo[] = {
        {u"General", 3.5, u"3,5"},
        {u"General", 1234567, u"1234567"},
        {u"General", 0.1 + 0.2, u"0,3"},
        {u"General", -12345678901.0, u"-12345678901"},
        {u"General", 1e20, u"1E+20"},
        {u"0", 2.5, u"3"},
        {u"0", -2.5, u"-3"},
        {u"0.00", 1.005, u"1,01"},
        {u"00000", 123, u"00123"},
        {u"#,##0", 1234567.8, u"1.234.568"},
        {u"#,##0.00 TL", 1234.5, u"1.234,50 TL"},
        {u"#,##0.00 \"TL\"", -1234.5, u"-1.234,50 TL"},
        {u"#,##0.00\\ \"TL\"", 0, u"0,00 TL"},
        {u"[$TL-41F] #,##0", 1000, u"TL 1.000"},
        {u"0.0#", 1.5, u"1,5"},
        {u"0.0#", 1.256, u"1,26"},
        {u"0%", 0.256, u"26%"},
        {u"0.00E+00", 12345, u"1,23E+04"},
        {u"#,##0.00;(#,##0.00)", -5, u"(5,00)"},
        {u"0;-0;\"sıfır\"", 0, u"sıfır"},
        {u"[Red]0.0", 2, u"2,0"},
        {u"#,##0,", 1234567, u"1.235"},
        {u"@", 5.5, u"5,5"},
        {u"# ?/?", 1.5, u"1,5"},
    };
    for (const Durum& d : tablo) {
        const QString kod = QString::fromUtf16(d.kod);
        // The code text is streamed after a failure so the failing table row can be told apart.
        EXPECT_EQ(SayiBicimi(kod).goster(d.deger), QString::fromUtf16(d.beklenen)) << kod.toStdString();
    }
}

TEST(SayiBicimi, BicimTuruVeTarihParcalari) {
    using T = SayiBicimi::Tur;
    struct Durum {
        const char16_t* kod;
        T tur;
        bool tarih, saat, saniye;
    };
    // An empty code counts as General, and quoted text does not hide date parts. mm next to ss is
    // read as minutes, so mm:ss shows time and seconds but no date; h:mm AM/PM likewise shows only
    // time.
    const Durum tablo[] = {
        {u"General", T::Genel, false, false, false},
        {u"", T::Genel, false, false, false},
        {u"@", T::Metin, false, false, false},
        {u"#,##0.00 TL", T::Sayi, false, false, false},
        {u"0.00E+00", T::Sayi, false, false, false},
        {u"dd.mm.yyyy", T::Tarih, true, false, false},
        {u"mmm-yy", T::Tarih, true, false, false},
        {u"\"Tarih: \"d/m/yyyy", T::Tarih, true, false, false},
        {u"[$-41F]dd mmmm yyyy dddd", T::Tarih, true, false, false},
        {u"d/m/yyyy h:mm", T::Tarih, true, true, false},
        {u"h:mm AM/PM", T::Tarih, false, true, false},
        {u"mm:ss", T::Tarih, false, true, true},
        {u"[h]:mm:ss", T::Tarih, false, true, true},
    };
    for (const Durum& d : tablo) {
        const SayiBicimi b(QString::fromUtf16(d.kod));
        const std::string ad = QString::fromUtf16(d.kod).toStdString();
        EXPECT_EQ(b.tur(), d.tur) << ad;
        EXPECT_EQ(b.tarihGosterir(), d.tarih) << ad;
        EXPECT_EQ(b.saatGosterir(), d.saat) << ad;
        EXPECT_EQ(b.saniyeGosterir(), d.saniye) << ad;
    }
    // yerlesik takes a built-in format number: those in the first list must come back as date or
    // time formats, those in the second (200 included) must not, and 49 gives the text format.
    for (int n : {14, 15, 16, 17, 18, 19, 20, 21, 22, 45, 46, 47})
        EXPECT_EQ(SayiBicimi::yerlesik(n).tur(), T::Tarih) << n;
    for (int n : {0, 1, 2, 3, 4, 9, 10, 11, 37, 40, 48, 200})
        EXPECT_NE(SayiBicimi::yerlesik(n).tur(), T::Tarih) << n;
    EXPECT_EQ(SayiBicimi::yerlesik(49).tur(), T::Metin);
}

TEST(SayiBicimi, YazilacakBicimdeHarfDizileriTirnaklanir) {
    // Bare letter runs that are not format tokens, like TL or adet, get wrapped in quotes. Text
    // already quoted, date and time letters, AM/PM, the E of scientific notation, General,
    // bracketed tags and backslash-escaped letters pass through unchanged.
    const QList<QPair<QString, QString>> tablo = {
        {QStringLiteral("#,##0.00 TL"), QStringLiteral("#,##0.00 \"TL\"")},
        {QStringLiteral("#,##0.00 \"TL\""), QStringLiteral("#,##0.00 \"TL\"")},
        {QStringLiteral("dd.mm.yyyy"), QStringLiteral("dd.mm.yyyy")},
        {QStringLiteral("dd.mm.yyyy hh:mm:ss"), QStringLiteral("dd.mm.yyyy hh:mm:ss")},
        {QStringLiteral("@"), QStringLiteral("@")},
        {QStringLiteral("0.00E+00"), QStringLiteral("0.00E+00")},
        {QStringLiteral("h:mm AM/PM"), QStringLiteral("h:mm AM/PM")},
        {QStringLiteral("General"), QStringLiteral("General")},
        {QStringLiteral("[$-41F]dd mmmm yyyy dddd"), QStringLiteral("[$-41F]dd mmmm yyyy dddd")},
        {QStringLiteral("0 \\a\\d\\e\\t"), QStringLiteral("0 \\a\\d\\e\\t")},
        {QStringLiteral("0 adet"), QStringLiteral("0 \"adet\"")},
    };
    for (const auto& d : tablo)
        EXPECT_EQ(SayiBicimi::yazmayaHazirla(d.first), d.second) << d.first.toStdString();
}

TEST(ExcelTarih, SeriSayilariVe1900ArtikYilHatasi) {
    struct Durum {
        double seri;
        QDateTime an;
    };
    // Serial 1 is 1900-01-01, and 61 is 1 March because 60 stands for a 29 February 1900 that
    // never existed. The fraction is the time of day: .75 gives 18:00. 45351.999999999 is less
    // than 0.1 ms short of midnight and rounds to the next day.
    const Durum tablo[] = {
        {1, QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
        {59, QDateTime(QDate(1900, 2, 28), QTime(0, 0))},
        {61, QDateTime(QDate(1900, 3, 1), QTime(0, 0))},
        {45351, QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
        {45351.75, QDateTime(QDate(2024, 2, 29), QTime(18, 0))},
        {45351.999999999, QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
    };
    for (const Durum& d : tablo) {
        EXPECT_EQ(ExcelTarih::tarihe(d.seri), d.an) << d.seri;
        // The round trip is exact only to the millisecond, so the expected serial is rounded to a
        // day's 86,400,000 ms; for 45351.999999999 that gives 45352.
        EXPECT_DOUBLE_EQ(ExcelTarih::seriye(d.an), std::round(d.seri * 86400000.0) / 86400000.0) << d.seri;
    }
    // tarihe folds the nonexistent day 60 onto 28 February.
    EXPECT_EQ(ExcelTarih::tarihe(60), QDateTime(QDate(1900, 2, 28), QTime(0, 0)));
    // The second argument selects the 1904 base, where serial 0 is 1904-01-01.
    EXPECT_EQ(ExcelTarih::tarihe(0, true), QDateTime(QDate(1904, 1, 1), QTime(0, 0)));
    // A negative or far too large serial gives an invalid QDateTime rather than a date.
    EXPECT_FALSE(ExcelTarih::tarihe(-1).isValid());
    EXPECT_FALSE(ExcelTarih::tarihe(3e6).isValid());
    // The day before serial 1 gives -1.
    EXPECT_EQ(ExcelTarih::seriye(QDate(1899, 12, 31)), -1);
}
