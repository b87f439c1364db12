#pragma once
// The member work list of the identity-card designer (and of the member-label designer): one row per member
// or blank card, each with a print quantity and a tick. The list keeps the print total `baskimiktar`, always
// the sum of the quantities of the ticked rows, and decides what adding one number does (listeyeekle): raise
// the quantity of a listed member, add a found member, add a blank card, or report why nothing was added. It
// shows no box and holds no window: the window turns each answer into its message.
//
// Rows are numbered from 1, as the grid's data rows under its header row. The logical column map `sira`
// (1 barcode, 2 first name, 3 surname, 4 class, 5 quantity, 6 stored number, 7 tick, 8 "Sil", 9 TC number)
// gives the grid column of each logical column; hucre() reads a cell by its logical column.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace uyekartlari {

// One member (or blank card) of the list.
struct ListeSatiri {
    QString id;       // the member's id; "0" for a blank card
    QString numara;   // the member number as stored; "-------" for a blank card
    QString tckimlik;
    QString barkod;   // barkodyap of the number: 13 characters; the cell duplicates are compared against
    QString ad;
    QString soyadi;
    QString sinif;
    int miktar = 0;
    bool isaretli = true;

    bool bosKart() const { return id == QLatin1String("0"); }
    static ListeSatiri bos(int miktar);
};

// What adding one number did.
enum class EklemeSonucu {
    Eklendi,        // a new row
    MiktarArtti,    // the number was listed: its quantity rose
    NumaraYok,      // no number typed, or only blanks ("Lütfen üye numarasını giriniz")
    MiktarYok,      // no quantity of 1 or more ("Lütfen yazdırılacak miktarı giriniz")
    NumaraUzun,     // the number's value has more than 10 digits
    Bulunamadi,     // no live, non-archived member has the number
    Hata            // the lookup failed (database)
};

class UyeKartListesi {
public:
    // How the list changed, for a view that shows it.
    enum class Degisim { Eklendi, Degisti, Yenilendi };
    using Dinleyici = std::function<void(Degisim, int satir)>;

    // Looks a member up by the three written forms of a number; empty when none. May throw db::DbError.
    using Bulucu = std::function<std::optional<ListeSatiri>(const QString& kirpik, const QString& dolgulu,
                                                            const QString& deger)>;

    // Grid column of logical column sirasi (1 to 9); -1 for any other.
    static int sira(int sirasi);
    // The header texts of grid columns 0 to 9; sinifBasligi is the class column's caption.
    static QStringList basliklar(const QString& sinifBasligi);
    // The grid widths of columns 0 to 9 in twips.
    static QVector<int> genislikler();

    // barkodyap: the number cleaned by sqlTemizle, trimmed and left-padded with "0" to 13 characters.
    static QString barkodyap(const QString& gelen);
    // The numeric value of a text (as Val reads it) written plainly, without leading zeros or blanks.
    static QString degerMetni(const QString& metin);
    // The quantity of a quantity box: the whole part of its numeric value.
    static int miktarDegeri(const QString& metin);
    // An answer of the quantity dialog: digits only (blanks around allowed), above 0, within int; else empty.
    static std::optional<int> miktarCevabi(const QString& cevap);

    // The member lookup of the program database: live, non-archived members whose numara is one of the
    // three texts, the lowest id of several.
    static std::optional<ListeSatiri> veritabanindaBul(const QString& kirpik, const QString& dolgulu,
                                                       const QString& deger);

    void setDinleyici(Dinleyici d) { m_dinleyici = std::move(d); }
    void setBulucu(Bulucu b) { m_bulucu = std::move(b); }

    int satirSayisi() const { return static_cast<int>(m_satirlar.size()); }
    const ListeSatiri& satir(int r) const { return m_satirlar.at(r - 1); }
    // The text of logical column sirasi of row r (5 the quantity, 7 "R" or "£", 8 "Sil").
    QString hucre(int r, int sirasi) const;
    int baskimiktar() const { return m_baskimiktar; }

    // Adding one number, as the add command, a load or the finder does it. numara is eklenecek, miktarMetni the
    // text of the quantity box; with bosKart a blank card is added whatever the number.
    EklemeSonucu listeyeekle(const QString& numara, const QString& miktarMetni, bool bosKart);
    // Appends a row (ticked) and raises the total by its quantity.
    void listeEkle(const ListeSatiri& satir);

    // Removes row r (a ticked row takes its quantity off the total).
    void cikar(int r);
    void temizle();
    // Flips the tick of row r.
    void isaretDegistir(int r);
    // Ticks (true) or unticks every row.
    void tumunuIsaretle(bool isaret);
    // Sets the quantity of row r; a ticked row changes the total by the difference.
    void miktarYaz(int r, int miktar);
    // Rewrites the first name (sirasi 2), surname (3) or class (4) cell of row r; the member record is untouched.
    void metinYaz(int r, int sirasi, const QString& metin);
    // Swaps rows r and r + 1 (false when there is no such pair).
    bool yerDegistir(int r);

    // The sequence of cards to print: the ticked rows, each repeated by its quantity, in list order; only cards
    // ilk to ilk + adet - 1 (1-based) are given.
    QVector<int> kartlar(int ilk, int adet) const;

private:
    void bildir(Degisim d, int r) {
        if (m_dinleyici) m_dinleyici(d, r);
    }

    QVector<ListeSatiri> m_satirlar;
    int m_baskimiktar = 0;
    Dinleyici m_dinleyici;
    Bulucu m_bulucu;
};

// The totals step: cards a page (12 with one side only, else 6), pages (at least 1) and the totals line.
struct KartToplami {
    int sayfadaKart = 6;
    int sayfaSayisi = 1;
    QString metin;
};
KartToplami kartToplami(int baskimiktar, bool tekYuz);

} // namespace uyekartlari
