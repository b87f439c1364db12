#pragma once
// The label list of the book label window: the work list (widgets::IsListesi) with its 11 columns (the hidden
// id, "Barkod", the six text columns, "Baskı Adeti", the tick "Seç" and "Sil"), three kinds of row (a book, a
// code that matches no book, a blank label), a quantity per row and the label count baskimiktar.
//
// baskimiktar is always the sum of the quantities of the ticked rows: a second add of a listed code or an edit of
// a quantity changes the count only when that row is ticked, so ticking the row later counts it once.
#include "widgets/uyariseridi.h" // islistesi.h needs the complete strip
#include "widgets/islistesi.h"

namespace etiket {

class KitapEtiketListesi : public widgets::IsListesi {
    Q_OBJECT
public:
    explicit KitapEtiketListesi(QWidget* parent = nullptr);

    // What the window's boxes say for an add.
    struct Secenekler {
        int miktar = 1;         // the quantity box as a whole number
        bool adetKadar = true;  // "Miktar Olarak Kitabın Adeti Kadar Seç"
        bool bosEtiket = false; // "&Boş Etiket Ekle"
    };
    enum class Ekleme {
        Kitap,     // a book row appended
        Kayitsiz,  // a row for a code that matches no live book
        Bos,       // a blank label row
        Artirildi, // the code was listed: its row's quantity was raised
    };
    // A code filled with "0" on the left to 13 characters (a longer code stays as it is).
    static QString doldur(const QString& kod);
    // The digits of the number a code starts with (leading zeros not counted; 0 when it starts otherwise).
    static int basamakSayisi(const QString& kod);

    // Adds a code the window has checked (steps after the checks): a blank row while bosEtiket is set, else
    // raises the quantity of the row listing it, else looks it up among the live books. Errors: db::DbError.
    Ekleme kodEkle(const QString& kod, const Secenekler& secenekler);

    // The quantity of a data row (its "Baskı Adeti" cell as a whole number).
    int miktar(int satir) const;
    // The labels to print.
    int baskimiktar() const { return m_baskimiktar; }
    // The sum of the ticked rows' quantities counted afresh (what baskimiktar always equals).
    int toplamiSay() const;

    // An edit of the quantity cell (the new whole number, 0 to 999) with the count following it.
    void miktarYaz(int satir, int yeni);
    // Removes the ticked rows after the list's question, the count following.
    void isaretlileriCikar();

private:
    int m_baskimiktar = 0;
    bool m_topluCikarma = false;
};

} // namespace etiket
