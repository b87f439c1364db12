#pragma once
// The two number counters of the table sira: the book-number counter (elekodu 0) and the inventory-number
// counter (elekodu 1), each holding the last number issued. Offering a number reads a counter; only setting a
// counter, the first-free book number and the save of a new title write one.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace katalog {

class SiraSayaclari {
public:
    static constexpr int kitapSayaci = 0;
    static constexpr int demirbasSayaci = 1;

    // What the book window does each time it opens: the copy flags of kodlist and the counter kind of sira
    // are added when missing, an empty sira gets both counters at 0, and a sira with a single row keeps it as
    // the book-number counter and gets an inventory-number counter at 0. Two or more rows stay as they are.
    // Errors are ignored.
    static void hazirla();

    // The last number issued by a counter; 0 when the row is missing or cannot be read.
    static qint64 deger(int elekodu);
    // Stores the counter's value. Errors are ignored (the counter then keeps its value).
    static void yaz(int elekodu, qint64 sira);

    // The first free book number after the counter: the first n from counter + 1 on whose 13-character form
    // no live title holds. Stores n - 1 as the counter, so the save of the new title moves it to n.
    static qint64 ilkBosKitapNumarasi();

    // The answer typed to set a counter, read as the next number to issue: nothing (stop without a message)
    // when it is empty, not a whole number, or equals the stored value written in decimal.
    static std::optional<qint64> ayarCevabi(const QString& cevap, qint64 mevcut);
};

} // namespace katalog
