#pragma once
// Book numbers. A title's number (kitap.barkod) is stored as 13 characters, the number left-padded with "0".
// The book window shows it as typed, or, with its barcode-reader option, as an EAN-13 code whose last digit is
// the check digit and is not stored. These functions turn one form into the other.
#include <QString>

namespace katalog {

// The text left-padded with "0" to n characters (a longer text stays as it is).
QString sifirlaDoldur(const QString& metin, int n = 13);

// A number box normalised: what the box shows afterwards and the stored 13-character form.
struct BarkodBicimi {
    QString kutu;
    QString saklanan;
};
// With the reader option: a trimmed text of 12 characters gets "0" in front, a shorter one becomes its EAN-13
// code, 13 stay; the stored form is the first 12 characters of the result, left-padded to 13. Without it: the
// box keeps its text and the stored form is the trimmed text left-padded to 13. An empty box gives empty texts.
BarkodBicimi barkodNormallestir(const QString& kutuMetni, bool okuyucu);

// Ticking the reader option: the box's number becomes its EAN-13 code.
QString okuyucuBicimi(const QString& kutuMetni);
// Unticking it: the check digit is dropped and the rest is left-padded to 13.
QString duzBicim(const QString& kutuMetni);
// What the box shows for a stored number: its EAN-13 code with the reader option, else the stored number.
QString gosterilenBicim(const QString& saklanan, bool okuyucu);
// The code the barcode picture draws for the box's text: with the reader option the box as it stands, else
// the EAN-13 code of the number's value.
QString cizilecekKod(const QString& kutuMetni, bool okuyucu);

// True when the text is made of the digits 0 to 9 only (and is not empty).
bool rakamlardan(const QString& metin);

} // namespace katalog
