/*
 * Parses an Excel number-format code into a kind (General, text, date/time or number) and renders
 * numbers in the Turkish form. The constructor splits the code into sections with bolumler and
 * judges the kind from the first section's letters via kodHarfleri. For a number format, every
 * section is parsed once by coz, and the result is shared through a const shared_ptr, so copies of
 * a format reuse it. goster picks a section by the value's sign; bicimle then scales the value,
 * rounds it with ondalikYuvarla, pads it, and groups the digits. yazmayaHazirla works on the code
 * alone and quotes letter runs before the code is written out.
 */
#include "platform/excel/sayibicimi.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Splits a format into its sections at the semicolons outside quotes, brackets and escapes.
QStringList bolumler(const QString& kod) {
    // Quoted texts and bracketed parts are copied whole, delimiters included, and an unclosed
    // quote or bracket runs to the end. So `0;"a;b"` gives "0" and `"a;b"`, and an empty code
    // gives one empty section.
    QStringList sonuc;
    QString simdiki;
    for (qsizetype i = 0; i < kod.size(); ++i) {
        const QChar c = kod.at(i);
        if (c == u'"') {
            const qsizetype son = kod.indexOf(u'"', i + 1);
            const qsizetype bitis = son < 0 ? kod.size() - 1 : son;
            simdiki += kod.mid(i, bitis - i + 1);
            i = bitis;
        } else if (c == u'[') {
            const qsizetype son = kod.indexOf(u']', i + 1);
            const qsizetype bitis = son < 0 ? kod.size() - 1 : son;
            simdiki += kod.mid(i, bitis - i + 1);
            i = bitis;
        } else if ((c == u'\\' || c == u'_' || c == u'*') && i + 1 < kod.size()) {
            // The escaped character is copied together with its escape, so `\;` never ends a
            // section.
            simdiki += kod.mid(i, 2);
            ++i;
        } else if (c == u';') {
            sonuc << simdiki;
            simdiki.clear();
        } else {
            simdiki += c;
        }
    }
    sonuc << simdiki;
    return sonuc;
}

// The letters of a section outside quotes, escapes and brackets; elapsed-time brackets ([h], [mm], [ss]) count
// as their letters.
QString kodHarfleri(const QString& bolum) {
    // Letters are lowercased, so "[h]:MM" gives "hmm". Brackets such as [Red] or [$TL-41F]
    // contribute nothing, because their contents are not all one of h, m or s.
    QString harfler;
    for (qsizetype i = 0; i < bolum.size(); ++i) {
        const QChar c = bolum.at(i);
        if (c == u'"') {
            const qsizetype son = bolum.indexOf(u'"', i + 1);
            i = son < 0 ? bolum.size() : son;
        } else if (c == u'[') {
            const qsizetype son = bolum.indexOf(u']', i + 1);
            const QString ic = bolum.mid(i + 1, (son < 0 ? bolum.size() : son) - i - 1).toLower();
            if (!ic.isEmpty() &&
                (ic.count(u'h') == ic.size() || ic.count(u'm') == ic.size() || ic.count(u's') == ic.size()))
                harfler += ic;
            i = son < 0 ? bolum.size() : son;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // The character after an escape, `_` or `*` is skipped, so `\d` does not count as a
            // day code.
            ++i;
        } else if (c.isLetter()) {
            harfler += c.toLower();
        }
    }
    return harfler;
}

// One numeric section, taken apart.
struct SayiBolumu {
    // onEk and sonEk collect the literal text before and after the first digit placeholder or
    // decimal point.
    QString onEk;
    QString sonEk;
    // tamSifir counts the 0 and ? placeholders before the point; after the point, ondalikEnAz
    // counts the 0 and ? placeholders and ondalikEnCok counts all placeholders.
    int tamSifir = 0;
    bool gruplu = false;
    bool nokta = false;
    int ondalikEnAz = 0;
    int ondalikEnCok = 0;
    // olcek is the number of commas after the last placeholder, and each one divides the value by
    // 1000.
    int olcek = 0;
    bool yuzde = false;
    bool ustel = false;
    bool genel = false;
    bool kesirli = false;
    bool rakamVar = false;
};

SayiBolumu coz(const QString& b) {
    SayiBolumu s;
    // Commas are held as pending until the next placeholder. A placeholder after digits makes them
    // grouping, and commas still pending at the end become olcek. "#,##0," gives gruplu = true and
    // olcek = 1.
    int bekleyenVirgul = 0;
    // Text goes to the prefix until a placeholder, a point or General has been seen, and to the
    // suffix after that.
    auto yaziEkle = [&](const QString& t) {
        if (s.rakamVar || s.genel)
            s.sonEk += t;
        else
            s.onEk += t;
    };
    for (qsizetype i = 0; i < b.size(); ++i) {
        const QChar c = b.at(i);
        if (c == u'"') {
            const qsizetype son = b.indexOf(u'"', i + 1);
            const qsizetype bitis = son < 0 ? b.size() : son;
            yaziEkle(b.mid(i + 1, bitis - i - 1));
            i = bitis;
        } else if (c == u'\\') {
            if (i + 1 < b.size()) yaziEkle(QString(b.at(++i)));
        } else if (c == u'_') {
            // `_x` keeps room for one character, shown as a single space; `*x` fill characters are
            // dropped.
            ++i;
            yaziEkle(QStringLiteral(" "));
        } else if (c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype son = b.indexOf(u']', i + 1);
            const qsizetype bitis = son < 0 ? b.size() : son;
            const QString ic = b.mid(i + 1, bitis - i - 1);
            // In "[$TL-41F]", the text between `$` and the first `-` ("TL") is shown. Other
            // brackets, such as colours and conditions, add nothing.
            if (ic.startsWith(u'$')) {
                const qsizetype tire = ic.indexOf(u'-');
                yaziEkle(ic.mid(1, tire < 0 ? -1 : tire - 1));
            }
            i = bitis;
        } else if (c == u'0' || c == u'#' || c == u'?') {
            // Placeholders of the exponent, after E+ or E-, are not digits of the number.
            if (s.ustel) continue;
            if (s.nokta) {
                ++s.ondalikEnCok;
                if (c != u'#') ++s.ondalikEnAz;
            } else {
                if (bekleyenVirgul > 0 && s.rakamVar) s.gruplu = true;
                if (c != u'#') ++s.tamSifir;
            }
            bekleyenVirgul = 0;
            s.rakamVar = true;
        } else if (c == u'.' && !s.nokta && !s.ustel) {
            s.nokta = true;
            s.rakamVar = true;
        } else if (c == u',' && s.rakamVar) {
            ++bekleyenVirgul;
        } else if (c == u'%') {
            s.yuzde = true;
            yaziEkle(QStringLiteral("%"));
        } else if ((c == u'E' || c == u'e') && i + 1 < b.size() && (b.at(i + 1) == u'+' || b.at(i + 1) == u'-') &&
                   s.rakamVar) {
            s.ustel = true;
            ++i;
            while (i + 1 < b.size() && (b.at(i + 1) == u'0' || b.at(i + 1) == u'#'))
                ++i;
        } else if (b.mid(i, 7).compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
            s.genel = true;
            i += 6;
        } else if (c == u'/' && s.rakamVar) {
            s.kesirli = true; // fractions are shown as General
        } else if (c == u'@') {
            // the text of a text cell: nothing for a number
        } else {
            yaziEkle(QString(c));
        }
    }
    s.olcek = bekleyenVirgul;
    return s;
}

QString gruplara(const QString& rakamlar) {
    QString sonuc;
    const qsizetype n = rakamlar.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A '.' goes before each group of three digits counted from the right: with "1234567", n =
        // 7, the dots fall before index 1 and index 4, giving "1.234.567".
        if (i > 0 && (n - i) % 3 == 0) sonuc += u'.';
        sonuc += rakamlar.at(i);
    }
    return sonuc;
}

// A non-negative number in fixed notation with `ondalik` decimals, rounded half away from zero on its
// decimal digits (at most 15 significant ones, as Excel keeps them): 2.5 -> "3", 1.005 -> "1.01".
QString ondalikYuvarla(double x, int ondalik) {
    QString tam = QStringLiteral("0");
    QString kesir;
    if (x > 0 && std::isfinite(x)) {
        // us is the decimal exponent, so printing 14 - us decimals keeps 15 significant digits.
        // For 1.005, us = 0, the value prints as "1.00500000000000", and the '5' at the third
        // decimal rounds "100" up to "101". Zero, negative or non-finite input starts from "0".
        const int us = static_cast<int>(std::floor(std::log10(x)));
        const int hassasiyet = std::clamp(14 - us, 0, 340);
        const QString metin = QString::number(x, 'f', hassasiyet);
        tam = metin.section(u'.', 0, 0);
        kesir = metin.section(u'.', 1, 1);
    }
    // The fraction is padded so that kesir.at(ondalik) exists; that digit decides whether to round
    // up.
    while (kesir.size() <= ondalik)
        kesir += u'0';
    const bool yukari = kesir.at(ondalik) >= u'5';
    QString rakamlar = tam + kesir.left(ondalik);
    // A carry goes left through nines. For 9.995 with 2 decimals, "999" becomes "1000", which
    // gives "10.00".
    if (yukari) {
        qsizetype i = rakamlar.size() - 1;
        while (i >= 0 && rakamlar.at(i) == u'9')
            rakamlar[i--] = u'0';
        if (i < 0)
            rakamlar.prepend(u'1');
        else
            rakamlar[i] = QChar(rakamlar.at(i).unicode() + 1);
    }
    const QString tamKisim = rakamlar.left(rakamlar.size() - ondalik);
    return ondalik > 0 ? tamKisim + u'.' + rakamlar.right(ondalik) : tamKisim;
}

QString bicimle(double deger, const SayiBolumu& s) {
    // A fraction format ignores its literals entirely, while General keeps the prefix and suffix
    // around the General text.
    if (s.kesirli) return SayiBicimi::genel(deger);
    if (s.genel) return s.onEk + SayiBicimi::genel(deger) + s.sonEk;
    // A section without placeholders shows only its literals, so `"Yok"` shows "Yok" for any
    // value.
    if (!s.rakamVar) return s.onEk + s.sonEk;
    double v = deger;
    if (s.yuzde) v *= 100.0;
    for (int i = 0; i < s.olcek; ++i)
        v /= 1000.0;
    if (s.ustel) {
        // The mantissa gets ondalikEnCok decimals, and its point becomes a comma.
        QString m = QString::number(v, 'E', s.ondalikEnCok);
        m.replace(u'.', u',');
        return s.onEk + m + s.sonEk;
    }
    // Rounding is done on the absolute value, and the sign is added back at the end.
    const bool eksi = v < 0;
    const QString metin = ondalikYuvarla(std::fabs(v), s.ondalikEnCok);
    QString tam = metin.section(u'.', 0, 0);
    QString kesir = metin.section(u'.', 1, 1);
    // Leading zeros are removed so that only the 0 placeholders bring them back: 0.5 under "#.00"
    // gives ",50", and under "0.00" gives "0,50".
    while (tam.size() > 0 && tam.at(0) == u'0')
        tam.remove(0, 1);
    while (tam.size() < s.tamSifir)
        tam.prepend(u'0');
    if (s.gruplu) tam = gruplara(tam);
    // Trailing zeros are trimmed down to the number of required decimals: 1.5 under "0.0#" goes
    // from "50" to "5", giving "1,5".
    while (kesir.size() > s.ondalikEnAz && kesir.endsWith(u'0'))
        kesir.chop(1);
    QString sayi = tam;
    if (s.nokta && s.ondalikEnCok > 0) sayi += u',' + kesir;
    // A minus sign appears only when a non-zero digit is shown, so -0.001 under "0.00" gives
    // "0,00".
    const bool sifir = std::none_of(sayi.begin(), sayi.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return (eksi && !sifir ? QStringLiteral("-") : QString()) + s.onEk + sayi + s.sonEk;
}

} // namespace

// Gives the header's forward-declared Bolum a definition, identical to the parsed section.
struct SayiBicimi::Bolum : SayiBolumu {};

SayiBicimi::SayiBicimi(const QString& kod) : m_kod(kod) {
    const QStringList b = bolumler(kod);
    const QString ilk = b.value(0).trimmed();
    // Only the first section decides the kind; an empty or General first section leaves m_bolumler
    // unset.
    if (ilk.isEmpty() || ilk.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
        m_tur = Tur::Genel;
        return;
    }
    const QString harfler = kodHarfleri(ilk);
    // AM/PM or A/P means the format shows a time even when it has no h.
    const bool amPm = ilk.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive) ||
                      ilk.contains(QLatin1String("A/P"), Qt::CaseInsensitive);
    const bool d = harfler.contains(u'd') || harfler.contains(u'y');
    const bool h = harfler.contains(u'h') || amPm;
    const bool sn = harfler.contains(u's');
    const bool m = harfler.contains(u'm');
    // An 'e' rules out a date so that scientific formats stay numeric. An m means minutes when
    // hours or seconds are present and months otherwise: "mm:ss" shows no date, while "mmm-yy"
    // does.
    if (!harfler.contains(QLatin1String("general")) && (d || h || sn || m) && !harfler.contains(u'e')) {
        m_tur = Tur::Tarih;
        m_saat = h || sn;
        m_saniye = sn;
        m_tarih = d || (m && !m_saat);
        return;
    }
    QString yalin = ilk;
    // Quoted literals are removed first, so a format counts as text only when an @ stands outside
    // quotes and there are no digit placeholders.
    yalin.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
    if (yalin.contains(u'@') && !yalin.contains(QRegularExpression(QStringLiteral("[0#?]")))) {
        m_tur = Tur::Metin;
        return;
    }
    m_tur = Tur::Sayi;
    auto cozulmus = std::make_shared<std::vector<Bolum>>();
    // Every section is parsed, including a fourth text section.
    for (const QString& bolum : b)
        cozulmus->push_back(Bolum{coz(bolum)});
    m_bolumler = std::move(cozulmus);
}

SayiBicimi SayiBicimi::yerlesik(int numara) {
    static const QHash<int, QString> kodlar = {
        {0, QStringLiteral("General")},
        {1, QStringLiteral("0")},
        {2, QStringLiteral("0.00")},
        {3, QStringLiteral("#,##0")},
        {4, QStringLiteral("#,##0.00")},
        {5, QStringLiteral("#,##0;-#,##0")},
        {6, QStringLiteral("#,##0;-#,##0")},
        {7, QStringLiteral("#,##0.00;-#,##0.00")},
        {8, QStringLiteral("#,##0.00;-#,##0.00")},
        {9, QStringLiteral("0%")},
        {10, QStringLiteral("0.00%")},
        {11, QStringLiteral("0.00E+00")},
        {12, QStringLiteral("# ?/?")},
        {13, QStringLiteral("# ?\?/?\?")},
        {14, QStringLiteral("dd.mm.yyyy")},
        {15, QStringLiteral("d-mmm-yy")},
        {16, QStringLiteral("d-mmm")},
        {17, QStringLiteral("mmm-yy")},
        {18, QStringLiteral("h:mm AM/PM")},
        {19, QStringLiteral("h:mm:ss AM/PM")},
        {20, QStringLiteral("h:mm")},
        {21, QStringLiteral("h:mm:ss")},
        {22, QStringLiteral("dd.mm.yyyy h:mm")},
        {37, QStringLiteral("#,##0 ;(#,##0)")},
        {38, QStringLiteral("#,##0 ;[Red](#,##0)")},
        {39, QStringLiteral("#,##0.00;(#,##0.00)")},
        {40, QStringLiteral("#,##0.00;[Red](#,##0.00)")},
        {45, QStringLiteral("mm:ss")},
        {46, QStringLiteral("[h]:mm:ss")},
        {47, QStringLiteral("mmss.0")},
        {48, QStringLiteral("##0.0E+0")},
        {49, QStringLiteral("@")},
    };
    // Numbers not in the table, such as 23 to 36 or 50 and above, give General.
    return SayiBicimi(kodlar.value(numara, QStringLiteral("General")));
}

QString SayiBicimi::goster(double deger) const {
    // Date, text and General formats all show the number as General.
    if (m_tur != Tur::Sayi || !m_bolumler || m_bolumler->empty()) return genel(deger);
    const auto& b = *m_bolumler;
    // One section serves every value. A positive value, or zero with two sections, uses the first.
    // A negative value uses the second on its absolute value, so "#,##0;(#,##0)" shows -1234 as
    // "(1.234)". Zero with three or more sections uses the third.
    if (b.size() == 1 || (deger > 0) || (deger == 0 && b.size() == 2)) return bicimle(deger, b.at(0));
    if (deger < 0) return bicimle(std::fabs(deger), b.at(1));
    return bicimle(0, b.at(2));
}

QString SayiBicimi::genel(double deger) {
    if (!std::isfinite(deger)) return QString();
    // A negative zero also gives "0", never "-0".
    if (deger == 0) return QStringLiteral("0");
    // Uppercasing turns "1e+20" into "1E+20", and the point becomes a comma, so 0.5 gives "0,5".
    QString metin = QString::number(deger, 'g', 15).toUpper();
    metin.replace(u'.', u',');
    return metin;
}

QString SayiBicimi::tarihMetni(const QDateTime& an, bool tarih, bool saat, bool saniye) {
    if (!an.isValid()) return QString();
    QStringList parcalar;
    // When neither a date nor a time is asked for, the date is shown, so the result is never empty
    // for a valid moment.
    if (tarih || !saat) parcalar << an.date().toString(QStringLiteral("dd.MM.yyyy"));
    if (saat) parcalar << an.time().toString(saniye ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
    return parcalar.join(u' ');
}

QString SayiBicimi::yazmayaHazirla(const QString& kod) {
    QString sonuc;
    for (qsizetype i = 0; i < kod.size(); ++i) {
        const QChar c = kod.at(i);
        // Quoted texts and bracketed parts are copied unchanged; an unclosed one runs to the end
        // of the code.
        if (c == u'"' || c == u'[') {
            const QChar kapanis = c == u'"' ? u'"' : u']';
            const qsizetype son = kod.indexOf(kapanis, i + 1);
            const qsizetype bitis = son < 0 ? kod.size() - 1 : son;
            sonuc += kod.mid(i, bitis - i + 1);
            i = bitis;
        } else if ((c == u'\\' || c == u'_' || c == u'*') && i + 1 < kod.size()) {
            sonuc += kod.mid(i, 2);
            ++i;
        } else if (kod.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0 ||
                   kod.mid(i, 7).compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
            // Recomputes which of the two words matched: 5 characters for AM/PM, 7 for General.
            const int n = kod.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0 ? 5 : 7;
            sonuc += kod.mid(i, n);
            i += n - 1;
        } else if (kod.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            sonuc += kod.mid(i, 3);
            i += 2;
        } else if (c.isLetter()) {
            qsizetype son = i;
            while (son < kod.size() && kod.at(son).isLetter())
                ++son;
            const QString kelime = kod.mid(i, son - i);
            const bool ustel = kelime.size() == 1 && (c == u'E' || c == u'e') && son < kod.size() &&
                               (kod.at(son) == u'+' || kod.at(son) == u'-');
            bool tarihHarfleri = true;
            for (const QChar h : kelime)
                if (!QStringLiteral("dmyhsDMYHS").contains(h)) tarihHarfleri = false;
            // A run is kept bare only when it is a lone E or e before a sign, or when every letter
            // is one of d, m, y, h or s. So "#,##0.00 TL" becomes `#,##0.00 "TL"`, while
            // "dd.mm.yyyy" is unchanged.
            if (ustel || tarihHarfleri)
                sonuc += kelime;
            else
                sonuc += u'"' + kelime + u'"';
            // The index is set to the run's last letter because the loop's ++i moves past it.
            i = son - 1;
        } else {
            sonuc += c;
        }
    }
    return sonuc;
}

} // namespace platform
