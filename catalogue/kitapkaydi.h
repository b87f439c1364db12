#pragma once
// The book window's work on the tables kitap, kodlist and sira that needs no window: reading a title and its
// copies, the duplicate checks, the provisional removal of a copy during an edit (kodlist.gecici), the lists
// that the drop-downs and the completion list offer, and the save of a title with its copies and counters.
//
// Typed values reach every statement as parameters. Reads throw db::DbError to the caller; the save runs in
// one transaction and throws db::DbError after rolling everything back.
#include "catalogue/kopyalistesi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace katalog {

// A title row as the window shows it.
struct KitapBilgisi {
    qint32 id = 0;
    QString barkod, adi, isbn, yazari, yayinevi, turu, dolap, basim, demirbas, aciklama;
    QVariant adet, sayfa;
    bool sabit = false, fotokopi = false, vip = false;
};

// What the window hands to the save.
struct KitapFormu {
    bool ekleniyor = true; // a new title (else the stored title kno is edited)
    qint32 kno = 0;        // the edited title's id
    QString barkod;        // the stored 13-character form of the book number
    QString adi, isbn, yazari, yayinevi, turu, dolap, demirbas, aciklama; // as typed; trimmed by the save
    QString basim; // the box's text; the number at its start is stored ("0" when none)
    QString sayfa; // the box's text; the number at its start is stored (0 when none)
    bool sabit = false, fotokopi = false, vip = false;
    bool sepeteGonder = false;            // isaretli is set true; otherwise left as it is
    std::optional<QDate> kayitTarihi;     // the record date when the picker is shown (adding only)
    QString kaydeden;                     // the saving user's display name
    QList<KopyaSatiri> satirlar;          // the copy list
    bool kitapSayaciIlerlesin = false;    // the title's book number came from the book-number counter
    bool demirbasSayaciIlerlesin = false; // its inventory number came from the inventory-number counter
};

class KitapKaydi {
public:
    // The title row, or nothing when no row has the id.
    static std::optional<KitapBilgisi> oku(qint32 id);
    // The live copies of a title ordered by code, as lines of the copy list.
    static QList<KopyaSatiri> kopyalar(qint32 kitapId);
    // The number of live titles.
    static int kitapSayisi();

    // The id of a live title other than haricId whose barkod is the stored form; 0 when none.
    static qint32 barkodSahibi(const QString& saklanan, qint32 haricId);
    // The id of a live title other than haricId whose adi equals the text (letter case ignored); 0 when none.
    static qint32 ayniAdliKitap(const QString& adi, qint32 haricId);

    // Marks one stored copy of the title removed during the edit; errors are ignored.
    static void geciciIsaretle(qint32 kodlistId);
    // Takes back every provisional removal; errors are ignored.
    static void geciciKaldir();

    // The distinct non-empty values of a column of live titles ("turu", "yazari", "yayinevi", "dolap").
    static QStringList ayriDegerler(const QString& sutun);
    // The completion entries: titles (sutun "adi", every matching row) or distinct values of a column, of
    // live titles, beginning with the text (letter case ignored).
    static QStringList tamamlama(const QString& sutun, const QString& onek);

    // Saves the title, its copies and the counters in one transaction and answers the title's id. `satirlar`
    // of the form may come back changed in the caller's copy (lines that brought a removed copy back).
    static qint32 kaydet(KitapFormu& form);
};

} // namespace katalog
