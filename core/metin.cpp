/*
 * Text helpers built on plain Qt strings: a Turkish-aware case converter, a numeric filter for
 * line edits, a fixed table of search-text rewrites and a blank trimmer. harfDonustur works on
 * UCS-4 code points through the two Turkish case helpers. sayiSuz first checks sayiOkunur and only
 * then rebuilds the text with bosluklariKirp. sqlTemizle applies temizlemeAdimlari in table order.
 * harfModu is a shared setting that this code only defines.
 */
#include "core/metin.h"

#include <QChar>
#include <QLineEdit>
#include <QList>

namespace core {

// Starts at mode 0 (word-initial capitals) until the settings load changes it.
quint8 harfModu = 0;

namespace {

const char32_t noktaliBuyukI = U'\u0130';  // İ
const char32_t noktasizKucukI = U'\u0131'; // ı

// Handles the Turkish i pair before falling back to QChar's locale-free mapping, which would raise
// "i" to "I".
char32_t buyukHarf(char32_t c) {
    if (c == U'i') return noktaliBuyukI;
    if (c == noktasizKucukI) return U'I';
    return QChar::toUpper(c);
}

// Mirror of buyukHarf: "İ" falls to "i" and "I" to "ı", where QChar alone would lower "I" to "i".
char32_t kucukHarf(char32_t c) {
    if (c == noktaliBuyukI) return U'i';
    if (c == U'I') return noktasizKucukI;
    return QChar::toLower(c);
}

// Whether the text reads as a number in the Turkish locale: blanks around, an optional leading sign, digits
// with "." thousands separators before at most one decimal ",", and at least one digit.
bool sayiOkunur(const QString& metin) {
    const QString t = metin.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    // Dots are accepted anywhere before the comma, with no check of group sizes. So "1.2.3" reads
    // as a number while "1,2.3" and "1,2,3" do not, and a lone "-" fails for lack of a digit.
    bool rakamVar = false;
    bool virgulVar = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            rakamVar = true;
        } else if (c == u'.' && !virgulVar) {
            // a thousands separator
        } else if (c == u',' && !virgulVar) {
            virgulVar = true;
        } else {
            return false;
        }
    }
    return rakamVar;
}

struct Degisim {
    const char16_t* bul;
    const char16_t* yerine;
    Qt::CaseSensitivity harf;
};

constexpr Qt::CaseSensitivity tam = Qt::CaseSensitive;
constexpr Qt::CaseSensitivity herHarf = Qt::CaseInsensitive;

// The rewrites of sqlTemizle, in the order they run; each works on the result of the one before.
const Degisim temizlemeAdimlari[] = {
    {u"&091;", u"", tam},
    {u"&093;", u"", tam},
    {u"&amp;8200;", u"", tam},
    {u"&amp;8242;", u"", tam},
    {u"&amp;8217;", u"", tam},
    {u"&#8221;", u"", tam},
    {u"&#8220;", u"", tam},
    {u"&#8217;", u"", tam},
    {u"&#8230;", u"..", tam},
    {u"&amp;8230;", u"..", tam},
    {u"&#8216;", u"", tam},
    {u"&#8216;", u" ", herHarf},
    {u"&#8217;", u" ", herHarf},
    {u"`", u"", herHarf},
    {u"'", u"", herHarf},
    {u"&#8220;", u"", herHarf},
    {u"&#8221;", u"", herHarf},
    {u"&amp;8211;", u"", herHarf},
    {u"&", u"&amp;", tam},
    {u"<", u"&lt;", tam},
    {u">", u"&gt;", tam},
    {u"[", u"&#091;", tam},
    {u"]", u"&#093;", tam},
    {u"\"", u"", herHarf},
    {u"--", u"", herHarf},
    {u"=", u"", herHarf},
    {u"%", u"", herHarf},
    {u"!", u"", herHarf},
    {u"#", u"", herHarf},
    {u"*", u"", herHarf},
    {u"?", u"", herHarf},
    {u"Chr(34)", u"", herHarf},
    {u"Chr(39)", u"", herHarf},
    {u"select ", u"", herHarf},
    {u"join ", u"", herHarf},
    {u"where ", u"whe-re", herHarf},
    {u"insert ", u"inser-t", herHarf},
    {u"delete ", u"&#68ELETE", herHarf},
    {u"union ", u"uni-on", herHarf},
    {u"update ", u"updat-e", herHarf},
    {u"like ", u"li-ke", herHarf},
    {u"drop ", u"dro-p", herHarf},
    {u"create ", u"creat-e", herHarf},
    {u"modify ", u"", herHarf},
    {u"rename ", u"", herHarf},
    {u"alter ", u"", herHarf},
    {u"cast", u"cas-t", herHarf},
    {u" And ", u"", herHarf},
    {u"union ", u"", herHarf},
    {u"xp_", u"", herHarf},
    {u"<SCRIPT>", u"", herHarf},
    {u"<META", u"", herHarf},
    {u" or ", u"", tam},
    {u"'or'", u"", tam},
};

} // namespace

QString harfDonustur(const QString& metin, int mod) {
    // Modes outside 0 to 2, 3 included, return the text untouched without the UCS-4 round trip.
    if (mod < 0 || mod > 2) return metin;
    // Works on code points, so a character outside the Basic Multilingual Plane is converted whole
    // rather than as two surrogate halves.
    QList<uint> harfler = metin.toUcs4();
    for (qsizetype i = 0; i < harfler.size(); ++i) {
        switch (mod) {
        case 0:
            // Only a U+0020 blank starts a word: "ali veli" becomes "Ali Veli", while a letter
            // after a tab or a hyphen keeps its case.
            if (i == 0 || harfler[i - 1] == U' ') harfler[i] = buyukHarf(char32_t(harfler[i]));
            break;
        case 1:
            harfler[i] = buyukHarf(char32_t(harfler[i]));
            break;
        default:
            harfler[i] = kucukHarf(char32_t(harfler[i]));
            break;
        }
    }
    // uint and char32_t have the same size, so the list's data can be read as char32_t code
    // points.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(harfler.constData()), harfler.size());
}

SayiSuzSonuc sayiSuz(const QString& metin, int imlec) {
    SayiSuzSonuc sonuc;
    // A trailing "." is filtered even when the text reads as a number: "12." becomes "12".
    if (sayiOkunur(metin) && !metin.endsWith(u'.')) return sonuc;

    // A caret outside 0 to 255 counts as 0, which makes the new caret -1 below.
    const int hatirlanan = imlec < 0 || imlec > 255 ? 0 : imlec;
    // The scan covers this many characters of the untrimmed text, so leading blanks use up part of
    // the count: for "  12a" the trimmed length is 3, only "  1" is scanned, and the result is
    // "1".
    const qsizetype n = bosluklariKirp(metin).size();
    QString toplanan;
    bool virgulAlindi = false;
    // Digits and the first comma are kept; signs, dots and any later comma are dropped. For
    // example, "-1.234,5,6" becomes "1234,56".
    for (qsizetype i = 0; i < n && i < metin.size(); ++i) {
        const QChar c = metin[i];
        if (c >= u'0' && c <= u'9') {
            toplanan += c;
        } else if (c == u',' && !virgulAlindi) {
            toplanan += c;
            virgulAlindi = true;
        }
    }
    sonuc.degisti = true;
    sonuc.metin = bosluklariKirp(toplanan);
    const int yeni = hatirlanan - 1;
    // Example: "12a" with the caret at 3 gives "12" with the caret at 2, while a caret at 0 gives
    // -1. An empty box does not read as a number (it has no digit), so it always reports a change,
    // to an empty text.
    sonuc.imlec = yeni < 0 ? -1 : qMin<int>(yeni, static_cast<int>(sonuc.metin.size()));
    return sonuc;
}

void sayiSuz(QLineEdit* kutu) {
    if (kutu == nullptr) return;
    const SayiSuzSonuc sonuc = sayiSuz(kutu->text(), kutu->cursorPosition());
    if (!sonuc.degisti) return;
    // setText moves the caret to the end, so the caret is placed only afterwards.
    kutu->setText(sonuc.metin);
    if (sonuc.imlec >= 0) kutu->setCursorPosition(sonuc.imlec);
}

QString sqlTemizle(const QString& metin) {
    QString sonuc = metin;
    // Order matters. "&" is escaped before the "<", ">", "[" and "]" steps, so their entities keep
    // their own "&", and the later "#" removal strips the "#" from those bracket entities, leaving
    // "[" as "&091;". The first two steps remove exactly that form, so cleaning an already cleaned
    // text drops those brackets.
    for (const Degisim& d : temizlemeAdimlari) {
        // Each step replaces every occurrence. Steps marked tam match case exactly and herHarf
        // steps ignore case, so "SELECT " is removed like "select ".
        sonuc.replace(QString::fromUtf16(d.bul), QString::fromUtf16(d.yerine), d.harf);
    }
    return sonuc;
}

QString grupSinifEtiketi(bool sinifSecili) {
    return sinifSecili ? QStringLiteral("Sınıf ") : QStringLiteral("Grup");
}

// Only U+0020 is trimmed; QString::trimmed would also strip tabs and line breaks.
QString bosluklariKirp(const QString& metin) {
    qsizetype bas = 0;
    qsizetype son = metin.size();
    while (bas < son && metin.at(bas) == u' ')
        ++bas;
    while (son > bas && metin.at(son - 1) == u' ')
        --son;
    return metin.mid(bas, son - bas);
}

} // namespace core
