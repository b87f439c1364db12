#pragma once
// One cell of a worksheet as the reader gives it: the text Excel shows for it and its value.
#include <QString>
#include <QVariant>

namespace platform {

struct ExcelHucre {
    enum class Tur {
        Bos,       // nothing in the cell
        Metin,     // text (deger: QString)
        Sayi,      // number (deger: double)
        Tarih,     // a number under a date or time format (deger: QDateTime)
        Mantiksal, // TRUE or FALSE (deger: bool; metin "DOĞRU" or "YANLIŞ", as a Turkish Excel shows them)
        Hata       // an error value such as "#N/A" or "#DIV/0!" (deger: the code as text)
    };

    Tur tur = Tur::Bos;
    // The text Excel shows: numbers in the Turkish form under the cell's format, dates as dd.MM.yyyy.
    QString metin;
    QVariant deger;

    // True when the cell holds nothing or an empty text; a cell of blanks is not empty.
    bool bosMu() const { return tur == Tur::Bos || (tur == Tur::Metin && metin.isEmpty()); }
    bool hataMi() const { return tur == Tur::Hata; }
};

} // namespace platform
