#pragma once
// The work list of the bulk windows (book and member updates, member photos) and of the label, card and SMS
// lists: the grid `liste` with one row per record, a hidden id in grid column 0 and a tick cell ("R" ticked, "£"
// not ticked) in the column the window places it, filled one record at a time by number, from the finder, or all
// at once from the operation basket or a class.
//
// Rows are numbered as in a flex grid: row 0 is the caption row, data rows are 1 to satirSayisi(). Cells are
// texts; a Null field is an empty cell.
//
// A window plugs in its columns, its lookup and its loads:
//
//     m_liste = new widgets::IsListesi(this);                  // objectName "liste"
//     m_liste->grid({{QString(), 1, 0, IsListesi::alan("id"), IsListesi::SutunTuru::Id},
//                    {"Seç", 500, 1, {}, IsListesi::SutunTuru::Isaret},
//                    {"Barkod", 1600, 2, IsListesi::alan("barkod")}, ...});
//     m_liste->setAnahtarSutunu(m_liste->sira(2));                  // the column the number is matched on
//     m_liste->setArama("select * from kitap where silindi=false and barkod=? order by id",
//                       "select * from kitap where id in ");      // lookup; re-read by id (listeYenile)
//     m_liste->setUyariSeridi(m_lblUyari);                          // blinks when a number finds nothing
//     m_liste->setFrameBar(m_frameBar);                             // the loads run in it
//
// The add of one number: ekleVeyaCikar({normalised number}, {normalised number}) takes a listed number out
// (toggle) or looks the number up with one indexed query (the first record in the query's order) and appends it
// ticked; the window catches db::DbError of a single add itself. The duplicate test, idBul and listeYenile find
// rows through hashes, so an add never reads the list or the table through.
//
// Loads (basket, class) run through the frame: only Esc acts while they run (the frame takes the keys; the grid
// ignores the mouse; the window's commands test calisiyor()). A database error in a load shows the standard
// error box with the window's code, hides the frame and keeps the rows added so far.
#include "widgets/framebar.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace db {
class Recordset;
}

namespace widgets {

class uyariSeridi;
class IsListesiModeli;

class IsListesi : public QTableView {
    Q_OBJECT
public:
    static const QString isaretli;  // "R"
    static const QString isaretsiz; // "£"

    enum class SutunTuru {
        Metin,  // a text cell
        Id,     // the hidden record id (grid column 0)
        Isaret, // the tick cell, painted as a check box
        Sil     // a cell that reads like a link (underlined, in the highlight colour): a press removes its row
    };
    using Kaynak = std::function<QString(const db::Recordset&)>;
    struct Sutun {
        QString baslik;
        int genislik = 0;   // twips
        int mantiksal = -1; // the logical column number the window's code uses (sira); -1 for none
        Kaynak deger;       // the cell text from the lookup record; none: left empty
        SutunTuru tur = SutunTuru::Metin;
    };
    // The text of a field (Null: empty).
    static Kaynak alan(const QString& ad);
    // One of two texts by a Yes/No field (Null reads No).
    static Kaynak evetHayir(const QString& ad, const QString& evet, const QString& hayir);
    // The text of a field of a record, Null or a missing field giving an empty text.
    static QString alanMetni(const db::Recordset& kayit, const QString& ad);

    // Where a mouse press flips a tick: on any cell of a data row, or only on its tick cell.
    enum class Tiklama { HerHucre, IsaretHucresi };

    enum class EklemeSonucu {
        Eklendi,    // found and appended, ticked
        Cikarildi,  // it was listed: its row was taken out
        Bulunamadi, // no record matched
    };

    explicit IsListesi(QWidget* parent = nullptr);
    ~IsListesi() override;

    // ---- Set-up
    // grid: the columns in grid order (column 0 the hidden id); the list goes back to its caption row.
    void grid(const QList<Sutun>& sutunlar);
    // The caption of a grid column can change with a setting (class or group).
    void basligiDegistir(int sutun, const QString& baslik);
    // sira: the grid column of a logical column number; -1 when none has it.
    int sira(int mantiksal) const;
    int isaretSutunu() const { return m_isaretSutunu; }
    // The grid column the duplicate test compares (the number).
    void setAnahtarSutunu(int sutun);
    int anahtarSutunu() const { return m_anahtarSutunu; }
    // The lookup: a statement whose parameter markers take the values of ekleVeyaCikar/kayitAra, giving the
    // matching records in the order the first one is chosen by. yenileme: the start of the re-read by id, to
    // which "(?,?,...)" is appended (deleted records included as the window chooses).
    void setArama(const QString& aramaCumlesi, const QString& yenilemeBasi = QString());
    void setTiklama(Tiklama tiklama) { m_tiklama = tiklama; }
    // Releasing the mouse highlights the current row across all columns (sec).
    void setBirakincaSec(bool sec) { m_birakincaSec = sec; }
    // The not-found strip the add starts and stops; nullptr for none.
    void setUyariSeridi(uyariSeridi* serit) { m_serit = serit; }
    // The progress frame the loads run in.
    void setFrameBar(frameBar* cerceve);
    frameBar* cerceve() const { return m_cerceve; }
    // The code of the window on its error box ("TopluKitap", ...).
    void setHataKodu(const QString& kod) { m_hataKodu = kod; }
    // A load job is running: the window's commands do nothing meanwhile.
    bool calisiyor() const;

    // ---- Rows and cells
    int satirSayisi() const;       // data rows
    int Rows() const { return satirSayisi() + 1; } // with the caption row, as the flex grid counts
    QString hucre(int satir, int sutun) const;     // row 0: the caption
    void hucreYaz(int satir, int sutun, const QString& metin);
    // A whole number kept with a row (the flex grid's RowData), 0 when written.
    int satirVerisi(int satir) const;
    void setSatirVerisi(int satir, int veri);
    QString id(int satir) const { return hucre(satir, 0); }
    bool isaretliMi(int satir) const;
    void isaretYaz(int satir, bool isaret);
    // Flips the tick of a data row (mouse press, Space).
    void isaretCevir(int satir);
    // The ids of the ticked rows, trimmed, in list order; rows whose id is not a number are left out.
    QList<qint32> isaretliIdler() const;
    int isaretliSayisi() const;
    // The current data row (0 when none).
    int gecerliSatir() const;
    void setGecerliSatir(int satir);

    // The first data row whose key cell equals one of the texts (0 when none).
    int anahtarBul(const QStringList& anahtarlar) const;
    // The first data row whose hidden id (trimmed) equals the id (0 when none).
    int idBul(const QString& id) const;

    // Appends a row of the given cells (grid order; missing cells empty), ticked. Answers its row.
    int satirEkle(const QStringList& hucreler);
    // listeEkle: appends a row written from the record (yeni) or rewrites row satir; the row is ticked.
    int kayitEkle(const db::Recordset& kayit);
    void kayitYaz(int satir, const db::Recordset& kayit);
    // Runs the lookup with the values; calls bulundu with the first record. False when nothing matched.
    // Errors: db::DbError.
    bool kayitAra(const QVariantList& degerler, const std::function<void(const db::Recordset&)>& bulundu);
    // The toggle add: a row whose key cell holds one of anahtarlar is taken out; otherwise the lookup runs with
    // aramaDegerleri and the first record is appended, ticked, and made the current row. The strip stops on a
    // removal or an add and starts when nothing matched. Errors: db::DbError (nothing changed).
    EklemeSonucu ekleVeyaCikar(const QStringList& anahtarlar, const QVariantList& aramaDegerleri);
    // listeYenile: re-reads the records of the ids and rewrites their rows (ticked). Errors: db::DbError.
    void listeYenile(const QList<qint32>& idler);

    // cikar: removes one data row.
    void cikar(int satir);
    // Moves a data row one place up (-1) or down (+1); false at the ends.
    bool tasi(int satir, int yon);
    // "tumu" / "kaldir": ticks or unticks every data row.
    void tumu();
    void kaldir();
    // btnCikar: asks "Seçilen tüm satırlar silinecek..." and removes the ticked rows on Yes.
    void seciliCikar();
    // "ltemizle": asks "Listedeki kayıtlar temizlenecek..." and empties the list on Yes.
    void temizle();
    // Empties the list to its caption row without asking.
    void bosalt();
    // sec: highlights the current row across all columns.
    void sec();

    // ---- Loads
    struct YukKaydi {
        QString numara;
        QString isim;
    };
    // The number (first column) and the name (second column, empty when none) of every row of a statement.
    // Errors: db::DbError.
    static QList<YukKaydi> kayitlariOku(const QString& sql, const QVariantList& degerler = {});
    // Runs a load over the records in the frame: ekle(kayit) adds one, metin(kayit) is the job text after it.
    // enableDrm switches the window's controls (may be empty). A database error shows the error box; the rows
    // added stay. Answers how the job ended.
    IsSonucu yukle(const QList<YukKaydi>& kayitlar, const std::function<void(const YukKaydi&)>& ekle,
                   const std::function<QString(const YukKaydi&)>& metin, const std::function<void(bool)>& enableDrm);
    // The basket: reads the basket statement; "İşlem Sepeti Boş" when it gives no row; else the load above.
    IsSonucu sepetYukle(const QString& sepetCumlesi, const std::function<void(const YukKaydi&)>& ekle,
                        const std::function<QString(const YukKaydi&)>& metin,
                        const std::function<void(bool)>& enableDrm);
    // The class of the member windows: warns on an empty class ("Lütfen önce bir Sınıf seçiniz", focus to odak),
    // reads the live, non-archived members of the class, warns "Seçtiğiniz sınıfta kayıtlı üye yok", asks the
    // class question and loads them, waiting beklemeMs after each. The controls stay enabled.
    IsSonucu sinifYukle(const QString& sinif, QWidget* odak, const std::function<void(const YukKaydi&)>& ekle,
                        int beklemeMs);
    // The class question: "Seçtiğiniz Sınıfta  " + " n" + " adet üye mevcut." and the two lines after it.
    static QString sinifSorusu(int adet);

Q_SIGNALS:
    // A mouse press on a data row's cell, after the list acted on it (the row may be gone).
    void hucreBasildi(int satir, int sutun);
    // A row's tick changed by a flip (mouse, Space) or isaretYaz; rows written by an add come ticked without it.
    void isaretDegisti(int satir, bool isaretli);
    // "tumu" (true) or "kaldir" (false) ran over a list with rows.
    void tumIsaretlerDegisti(bool isaretli);
    // The data row is about to be removed (cikar, seciliCikar).
    void cikariliyor(int satir);
    // The list went back to its caption row (temizle, bosalt).
    void bosaltildi();

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

public:
    // A data row as the list keeps it (internal).
    struct Satir;

private:
    void dizinEkle(Satir* s);
    void dizinCikar(Satir* s);
    void satiraGit(int satir);
    void hepsiniIsaretle(bool isaret);

    IsListesiModeli* m_model = nullptr;
    QList<Sutun> m_sutunlar;
    int m_isaretSutunu = -1;
    int m_anahtarSutunu = -1;
    QString m_aramaCumlesi;
    QString m_yenilemeBasi;
    Tiklama m_tiklama = Tiklama::HerHucre;
    bool m_birakincaSec = true;
    QPointer<uyariSeridi> m_serit;
    QPointer<frameBar> m_cerceve;
    QString m_hataKodu;
    bool m_yukleniyor = false;
    // The key cell's text and the trimmed id, each to its rows (usually one).
    QHash<QString, std::vector<Satir*>> m_anahtarDizini;
    QHash<QString, std::vector<Satir*>> m_idDizini;

    friend class IsListesiModeli;
};

} // namespace widgets
