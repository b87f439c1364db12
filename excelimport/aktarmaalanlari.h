#pragma once
// The field tables of the two imports, their error texts and the rules that turn a cell's text into what is
// stored or shown. Field numbers count from 1, as alanBasliklari and boyut take them; a field's kind is its
// boyut: n > 0 a text of at most n characters, 0 a number, -1 yes/no, -2 a rule of its own (the free
// description, the gender word, the date), -3 the book number.
#include <QString>
#include <QStringList>

namespace excelaktarma {

enum class Tur { Kitap, Uye };

// The code a row gets when its writes fail and are rolled back.
constexpr int kodYazilamadi = 99;

int alanSayisi(Tur tur);
QString alanBasliklari(Tur tur, int siraNo);
int boyut(Tur tur, int alanNo);
// The index (from 0) of the field whose empty cell ends the preview and the run.
int anahtarAlan(Tur tur);
// The text of a failed row's code; empty for a code that has none.
QString hataMesaj(Tur tur, int hatakodu);

// A text cut to the field's size and case-converted in the mode (0 word initials, 1 upper, 2 lower, 3 as
// it is). The member import stores an empty text as "YOK" (converted too).
QString metinKes(Tur tur, const QString& gelen, int alanNo, int harfModu);
// The book import's text fields: an empty cell is "--YOK--", any other upper-cased; metinKes follows.
QString kitapMetni(const QString& gelen, int alanNo, int harfModu);
// Yes/no words ("EVET", "X", "E", "Y", "1", "YES", "DOĞRU", "D", "VERİLEMEZ") of the trimmed, upper-cased text.
bool evetMi(const QString& gelen);
// The member gender words: true (female) for "B", "BAYAN", "KIZ", "K".
bool bayanMi(const QString& gelen);
// "Evet" or "Hayır" of a yes/no field (-1) or the gender field (-2) of the member import.
QString donustur(Tur tur, int alanNo, const QString& gelen);

// How the failed-rows list shows a cell's text (yes/no as "Evet"/"Hayır", empty number "0", empty text
// "--YOK--").
QString gosterim(Tur tur, int alanNo, const QString& metin);

} // namespace excelaktarma
