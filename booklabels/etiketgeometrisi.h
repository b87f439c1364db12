#pragma once
// The geometry of a book label sheet: paper types, the two units of the design boxes (millimetres and twips),
// the page computation sayfaHesapla, the unit switch and the checks made when a box is left. Plain functions:
// the label window frmBarkodYap reads its boxes into TasarimDegerleri, calls these and writes the results back.
#include <QString>
#include <QVector>

namespace etiket {

enum class Birim { Milimetre, Twip };

// Millimetres to twips: mm × 1440 ÷ 25.4 with the fraction dropped (40 → 2267, 210 → 11905).
int mmTwip(double mm);
// A whole number, halves to the even neighbour (2.5 → 2, 3.5 → 4).
double yarimCift(double deger);
// What a design box holds: the number at the start of its text (digits, "." and decimals), 0 for none.
double kutuSayisi(const QString& metin);
// A number as a box shows it: whole numbers without decimals, others with a "." and no trailing zeros.
QString sayiMetni(double deger);

struct KagitTuru {
    QString ad;
    QString enMm, boyMm; // as the boxes show them in millimetres
    int enTwip = 0, boyTwip = 0;
};
// The paper list of cmbKagitTur in its order; the last one, "Özel Boyut", has no size of its own.
const QVector<KagitTuru>& kagitTurleri();
inline constexpr int ozelBoyut = 8;
// The page width and height a standard paper shows in the unit (empty texts for "Özel Boyut" or an index
// outside the list).
QString kagitEni(int kagit, Birim birim);
QString kagitBoyu(int kagit, Birim birim);

// The border styles of cmbCizgi, in order.
QStringList cizgiTurleri();

// The smallest label: 40 × 23 millimetres, or 2267 × 1303 twips.
double enKucukEn(Birim birim);
double enKucukBoy(Birim birim);

// The numbers of the design boxes, in the unit in force (the page size already refilled for a standard paper).
struct TasarimDegerleri {
    Birim birim = Birim::Twip;
    double sayfaEn = 0, sayfaBoy = 0;
    double etiketEn = 0, etiketBoy = 0;
    double sagBosluk = 0, altBosluk = 0;
    double ust = 0, alt = 0, sol = 0, sag = 0;
    int baskimiktar = 0;
};

struct SayfaHesabi {
    double etiketEnEtiketi = 0, etiketBoyEtiketi = 0; // the label size in use, in the box unit (the tags)
    double kutuEn = 0, kutuBoy = 0;                   // twips
    double boslukSag = 0, boslukAlt = 0;              // twips
    int baskiAlanEn = 0, baskiAlanBoy = 0;            // the page less its margins, twips
    int sayfaEn = 0, sayfaBoy = 0;                    // twips
    int sutun = 0, satir = 0;                         // labels across and down; 0 where not one fits
    int sayfadaEtiket = 0;
    int sayfaSayisi = 1;
    QString lblBilgi, lblInfo;
};

// How many labels fit along one side: (alan + bosluk) ÷ (kutu + bosluk), both sums rounded to whole twips
// (halves to even) and the quotient's fraction dropped; 0 when not one fits or the divisor is 0 or less.
int sigan(double alan, double bosluk, double kutu);

// The page computation: the label size in use, the twips handed on, labels per page, pages and both lines.
SayfaHesabi sayfaHesapla(const TasarimDegerleri& d);

// The unit switch with "Otomatik Dönüştür": a box's number in the other unit, a whole number (halves to even).
double birimCevir(double deger, Birim yeni);

// The boxes that are checked when they are left.
enum class DenetimKutusu { SayfaEn, SayfaBoy, EtiketEn, EtiketBoy, SagBosluk, AltBosluk };
struct Denetim {
    bool hata = false;
    QString mesaj;
    double deger = 0; // the box's number after the check (corrected when hata)
};
// Checks the box just left against the page and label sizes (all in the box unit).
Denetim kutuDenetle(DenetimKutusu kutu, const TasarimDegerleri& d);

} // namespace etiket
