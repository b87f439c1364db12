#pragma once
// Text and input helpers: the library's letter case with the Turkish dotted and dotless i, the numeric
// text-box filter, the clean-up of typed search and login text, and the word that labels a member's class or
// group. All are plain functions; windows wire them to their controls.
#include <QString>
#include <QtGlobal>

class QLineEdit;

namespace core {

// The case-conversion mode of the library (0 to 3, see harfDonustur); the settings load sets it.
extern quint8 harfModu;

// Converts a name to the library's letter case:
//   0  the first character of the text and every character right after a blank raised, the rest as typed;
//   1  the whole text upper case;
//   2  the whole text lower case;
//   3 and above: unchanged.
// "i" rises to "İ" and "ı" to "I"; in mode 2 "İ" falls to "i" and "I" to "ı"; every other character follows
// its standard (one-to-one) case mapping.
QString harfDonustur(const QString& metin, int mod);

// What the numeric box filter does to a box's text and caret.
struct SayiSuzSonuc {
    bool degisti = false; // false: the text already reads as a number and is left alone
    QString metin;        // the new text (when degisti)
    int imlec = -1;       // the new caret position; -1: leave the caret where setting the text put it
};

// The numeric box filter, run on every change of the box. A text that reads as a number in the Turkish
// locale (digits with "." thousands separators, at most one decimal ",", an optional leading sign, blanks
// around) and does not end with "." is left alone. Otherwise the box keeps only its digits and its first ","
// (of its first n characters, n being the length of the text without the blanks around it), and the caret
// steps back one place; a caret beyond 255 counts as 0.
SayiSuzSonuc sayiSuz(const QString& metin, int imlec);
// The same on a line edit: rewrites its text and caret when the filter changes them.
void sayiSuz(QLineEdit* kutu);

// Rewrites typed search and login text: removes quotes, wildcards and some SQL and markup words, defuses
// others and escapes "&", "<", ">", "[" and "]". It only decides what is searched for and shown; the typed
// text still reaches every query as a parameter value.
QString sqlTemizle(const QString& metin);

// The word that labels a member's class or group: "Sınıf " (with its trailing blank) when the library counts
// members by class (the settings check box chkSinif is ticked), else "Grup".
QString grupSinifEtiketi(bool sinifSecili);

// The text with blanks (U+0020 only) removed from both ends; line breaks and tabs stay.
QString bosluklariKirp(const QString& metin);

} // namespace core
