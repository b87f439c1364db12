#pragma once
// One page of the label sheet frmBarkodRpr, worked out from a designer (core::EtiketTasarimi) without a
// window: the cells of the page in twips, each with its outline, barcode box and text area, and what each
// cell shows. The sheet window draws this; tests read it directly.
#include <QRectF>
#include <QString>
#include <QVector>

namespace core {
class EtiketTasarimi;
}

namespace etiket {

// The book list's column map: logical column 1 to 10 → grid column 1, 2, 3, 4, 5, 7, 8, 9, 10, 6.
int sira(int sirasi);

// The four kinds of the sheet.
bool kitapTuruMu(const QString& formtip);  // "barkodOnizle", "barkodBaskiOnizle"
bool ornekTuruMu(const QString& formtip);  // "barkodOnizle", "barkodOnizleUye"
bool etiketTuruMu(const QString& formtip); // any of the four

// The barcode box of a cell.
inline constexpr double barkodEn = 1815;
inline constexpr double barkodBoy = 975;

struct EtiketHucresi {
    QRectF kutu;                               // the outline
    QRectF barkod;                             // the barcode box
    QRectF metinAlani;                         // the text area (no height: no text)
    bool gizli = false;                        // a blank label: nothing of the cell is drawn
    QString kod;                               // the code drawn (completed to EAN-13); empty: an empty box
    QString metin = QStringLiteral("Kurum Adınız"); // the label text
};

struct EtiketSayfasi {
    int sutunSayisi = 0;
    int satirSayisi = 0;
    int cizgi = 0; // outline style 0 to 4
    QVector<EtiketHucresi> hucreler;
};

// The page: for a sample kind a full page of samples, for a print kind page aktifSayfa of sayfaSayisi with
// the labels of the ticked rows. Lengths of the designer in twips; baskiAlanEn/Boy the printable area.
EtiketSayfasi etiketSayfasiKur(const QString& formtip, const core::EtiketTasarimi& t, const QString& kurumAdi,
                               int aktifSayfa, int sayfaSayisi, int baskiAlanEn, int baskiAlanBoy);

// The label text of a template: blanks at both ends removed, then each placeholder replaced in order, every
// occurrence, letter case significant. degerler pairs placeholder and value.
QString etiketMetni(const QString& sablon, const QVector<QPair<QString, QString>>& degerler);

} // namespace etiket
