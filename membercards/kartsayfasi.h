#pragma once
// One printable page of identity cards as a list of elements in twips: card pictures, the title, the member
// texts, photos, back texts, barcodes and guide lines, each at its place from the page's top-left corner. The
// page is laid out from a snapshot of the designer (KartTasarimi) in one of three modes (front and back, one
// card a row; fronts only and backs only, two a row, the backs mirrored) and filled with the member data of
// its page. The same elements are painted 1:1 on screen, printer and PDF (ciz).
#include "membercards/uyekartlistesi.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QVector>
#include <functional>

class QPainter;

namespace uyekartlari {

// What the sheet reads from the designer while it lays out a page.
struct KartTasarimi {
    bool sadeceOnYuz = false;   // chkSadeceOnYuz
    bool sadeceArka = false;    // chkSadeceArka
    bool arkaplanYok = false;   // chkArkaplan: do not print the card pictures
    bool talimat = false;       // chkTalimat
    bool barkod = false;        // chkBarkod
    bool klavuz = false;        // chkKlavuz
    bool bosSablon = false;     // chkBosSablon
    bool uyeFoto = false;       // chkUyeFoto
    bool tcVar = true;          // tc_kimlik_durum
    bool sinifVar = true;       // sinif_durum

    QImage onResim, arkaResim;  // the designer's front and back pictures
    QPoint onYer{240, 2040};    // imgKimlik left, top (frame coordinates)
    QPoint arkaYer{6840, 2040}; // imgKimlikArka
    // lblOnYuz
    QString baslik;
    QPoint baslikYer{1470, 2055};
    int baslikEn = 3975;
    QString baslikYazi = QStringLiteral("MS Sans Serif");
    double baslikPunto = 8;
    int baslikHiza = 2; // 0 left, 1 right, 2 centred
    QColor baslikRenk = Qt::white;
    // lblArkaYazi
    QString arkaYazi;
    QString arkaYaziTipi = QStringLiteral("MS Sans Serif");
    double arkaPunto = 8;
    int arkaHiza = 0;
    QColor arkaRenk = Qt::white;
    // pean
    QPoint barkodYer{8280, 3360};

    const UyeKartListesi* liste = nullptr;
};

// One element of the page.
struct SayfaOgesi {
    enum class Tur { Resim, Foto, Metin, Barkod, Cizgi };
    Tur tur = Tur::Metin;
    int kart = 0;    // the card it belongs to (1-based); 0 for the middle guide
    QString ad;      // the control it stands for: "imgKimlik", "lblUyeAdi", "pean", "lineUst", ...
    QRectF kutu;     // twips
    QImage resim;    // Resim, Foto (stretched to the box)
    QString metin;   // Metin: the caption; Barkod: the 13 digits drawn
    QFont yazi;      // Metin: family, bold; the size is yaziPunto
    double yaziPunto = 8;
    int hiza = 0;    // 0 left, 1 right, 2 centred
    QColor renk = Qt::black;
    QLineF cizgi;    // Cizgi
};

struct KartSayfasi {
    int satirSayisi = 6;
    int sutunSayisi = 1;
    int kartSayisi = 0; // cards laid out on the page
    QVector<SayfaOgesi> ogeler;

    // The elements of one control ("lblUyeAdi", ...), in card order.
    QVector<const SayfaOgesi*> ogeler_(const QString& ad) const;
};

// The page: formtip "KimlikKartOnizle" lays out page aktifSayfa of sayfaSayisi with the cards of the list,
// "KimlikAyarOnizle" a full page of sample cards. fotoOku gives the photo of a member id (a null image when
// there is none).
KartSayfasi kartSayfasiYap(const KartTasarimi& t, const QString& formtip, int aktifSayfa, int sayfaSayisi,
                           const std::function<QImage(const QString& id)>& fotoOku);

// Paints the page on a painter whose unit is the twip.
void kartSayfasiCiz(const KartSayfasi& sayfa, QPainter& ressam);

// A font whose size is given in points on a painter whose unit is the twip.
QFont twipYazi(const QString& aile, double punto, bool kalin);

} // namespace uyekartlari
