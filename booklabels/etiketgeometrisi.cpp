/*
 * Works out the label page geometry for the label window. It converts millimetres to twips, rounds
 * halves to even, reads and shows box numbers, and holds the paper and border lists. sayfaHesapla
 * takes the box values gathered in TasarimDegerleri and raises the label to the smallest size. It
 * then brings every length to whole twips, counts columns and rows with sigan, and derives labels
 * per page and the page count. birimCevir and kutuDenetle work in the box unit and only return
 * numbers, leaving the boxes to the caller.
 */
#include "booklabels/etiketgeometrisi.h"

#include "platform/db/jetfunctions.h"

#include <QStringList>
#include <cmath>

namespace etiket {

// Truncation goes toward zero for both signs, so a negative length such as −1 mm gives −56, not
// −57.
int mmTwip(double mm) {
    // A hair above the exact value keeps whole results whole (25.4 mm is 1440, not 1439).
    return static_cast<int>(std::trunc(mm * 1440.0 / 25.4 + (mm >= 0 ? 1e-7 : -1e-7)));
}

double yarimCift(double deger) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default;
    // halves go to even only while that mode is in force.
    return std::nearbyint(deger);
}

double kutuSayisi(const QString& metin) {
    // The parsing rules are those of db::jet::val, so any change there changes what every design
    // box is read as.
    return db::jet::val(metin);
}

QString sayiMetni(double deger) {
    // The 1e15 bound keeps the qint64 cast exact and in range. Fractional or larger values use 'g'
    // with 12 significant digits, so 215.9 shows as 215.9.
    if (deger == std::trunc(deger) && std::abs(deger) < 1e15) return QString::number(static_cast<qint64>(deger));
    return QString::number(deger, 'g', 12);
}

const QVector<KagitTuru>& kagitTurleri() {
    // The row order must match cmbKagitTur, since callers index this list by combo position. Index
    // ozelBoyut (8) is the last row. The millimetre sizes are kept as text so a box shows them
    // exactly as listed, and the twip sizes equal mmTwip of them (210 → 11905, 297 → 16837).
    static const QVector<KagitTuru> liste = {
        {QStringLiteral("A3"), QStringLiteral("297"), QStringLiteral("420"), 16837, 23811},
        {QStringLiteral("A4"), QStringLiteral("210"), QStringLiteral("297"), 11905, 16837},
        {QStringLiteral("A5"), QStringLiteral("148"), QStringLiteral("210"), 8390, 11905},
        {QStringLiteral("A6"), QStringLiteral("105"), QStringLiteral("148"), 5952, 8390},
        {QStringLiteral("B3"), QStringLiteral("353"), QStringLiteral("500"), 20012, 28346},
        {QStringLiteral("B4"), QStringLiteral("250"), QStringLiteral("353"), 14173, 20012},
        {QStringLiteral("B5"), QStringLiteral("176"), QStringLiteral("250"), 9977, 14173},
        {QStringLiteral("LETTER"), QStringLiteral("215.9"), QStringLiteral("279.4"), 12188, 15817},
        {QStringLiteral("Özel Boyut"), QString(), QString(), 0, 0},
    };
    return liste;
}

QString kagitEni(int kagit, Birim birim) {
    // The custom paper and any index outside 0 to 7 give an empty text, so there is nothing to
    // fill in for them.
    if (kagit < 0 || kagit >= ozelBoyut) return {};
    const KagitTuru& k = kagitTurleri().at(kagit);
    return birim == Birim::Milimetre ? k.enMm : QString::number(k.enTwip);
}

QString kagitBoyu(int kagit, Birim birim) {
    if (kagit < 0 || kagit >= ozelBoyut) return {};
    const KagitTuru& k = kagitTurleri().at(kagit);
    return birim == Birim::Milimetre ? k.boyMm : QString::number(k.boyTwip);
}

QStringList cizgiTurleri() {
    // The position in this list is the outline style kept as cizgi; the label sheet draws index 4
    // with no pen.
    return {QStringLiteral("---------------"), QStringLiteral("__________"), QStringLiteral("__  __  __ __"),
            QStringLiteral("__ _ __ _ __"), QStringLiteral("Çizgi Yok")};
}

double enKucukEn(Birim birim) {
    // 2267 and 1303 are mmTwip(40) and mmTwip(23), so both units enforce the same minimum.
    return birim == Birim::Milimetre ? 40 : 2267;
}

double enKucukBoy(Birim birim) {
    return birim == Birim::Milimetre ? 23 : 1303;
}

int sigan(double alan, double bosluk, double kutu) {
    // The gap is added to the area because the last label needs no gap after it. Example: area
    // 11905, gap 100, label 2267 gives 12005 ÷ 2367 = 5.07, so 5 fit.
    const double bolunen = yarimCift(alan + bosluk);
    const double bolen = yarimCift(kutu + bosluk);
    // A zero or negative divisor would give an infinite or negative count, so it is taken as not
    // one fitting.
    if (bolen <= 0) return 0;
    const double adet = std::trunc(bolunen / bolen);
    if (adet < 1) return 0;
    // Tiny labels on a huge area could exceed int, hence the cap.
    return adet > 1e9 ? 1000000000 : static_cast<int>(adet);
}

SayfaHesabi sayfaHesapla(const TasarimDegerleri& d) {
    SayfaHesabi h;
    h.etiketEnEtiketi = d.etiketEn < enKucukEn(d.birim) ? enKucukEn(d.birim) : d.etiketEn;
    h.etiketBoyEtiketi = d.etiketBoy < enKucukBoy(d.birim) ? enKucukBoy(d.birim) : d.etiketBoy;
    if (d.birim == Birim::Milimetre) {
        // The margins are subtracted before the conversion, so the print area is truncated once:
        // 210 − 10 − 10 = 190 mm gives 10771 twips.
        h.baskiAlanEn = mmTwip(d.sayfaEn - d.sol - d.sag);
        h.baskiAlanBoy = mmTwip(d.sayfaBoy - d.ust - d.alt);
        h.sayfaEn = mmTwip(d.sayfaEn);
        h.sayfaBoy = mmTwip(d.sayfaBoy);
        h.kutuEn = mmTwip(h.etiketEnEtiketi);
        h.kutuBoy = mmTwip(h.etiketBoyEtiketi);
        h.boslukSag = mmTwip(d.sagBosluk);
        h.boslukAlt = mmTwip(d.altBosluk);
    } else {
        // Twip page lengths are rounded to whole twips here. The label and gap pass on unrounded,
        // and sigan rounds their sums.
        h.baskiAlanEn = static_cast<int>(yarimCift(d.sayfaEn - d.sol - d.sag));
        h.baskiAlanBoy = static_cast<int>(yarimCift(d.sayfaBoy - d.ust - d.alt));
        h.sayfaEn = static_cast<int>(yarimCift(d.sayfaEn));
        h.sayfaBoy = static_cast<int>(yarimCift(d.sayfaBoy));
        h.kutuEn = h.etiketEnEtiketi;
        h.kutuBoy = h.etiketBoyEtiketi;
        h.boslukSag = d.sagBosluk;
        h.boslukAlt = d.altBosluk;
    }
    h.sutun = sigan(h.baskiAlanEn, h.boslukSag, h.kutuEn);
    h.satir = sigan(h.baskiAlanBoy, h.boslukAlt, h.kutuBoy);
    // The product is taken in qint64 because each factor may reach 1e9.
    const qint64 sayfada = static_cast<qint64>(h.sutun) * h.satir;
    // Capped like sigan's result. The page count that follows is one page when the whole job fits,
    // a job of 0 labels included. Otherwise it is a ceiling division: 25 labels at 21 a page give
    // (25 + 20) ÷ 21 = 2 pages.
    h.sayfadaEtiket = sayfada > 1000000000 ? 1000000000 : static_cast<int>(sayfada);
    // Where not one label fits the job still has its one (empty) page.
    if (h.sayfadaEtiket <= 0 || h.sayfadaEtiket >= d.baskimiktar) h.sayfaSayisi = 1;
    else h.sayfaSayisi = (d.baskimiktar + h.sayfadaEtiket - 1) / h.sayfadaEtiket;
    h.lblBilgi = QStringLiteral(" 1 sayfada %1 x %2=%3 Adet").arg(h.sutun).arg(h.satir).arg(h.sayfadaEtiket);
    h.lblInfo = QStringLiteral("Toplam %1 Adet Barkod Etiketi %2 sayfada yazdırılacak").arg(d.baskimiktar).arg(h.sayfaSayisi);
    return h;
}

double birimCevir(double deger, Birim yeni) {
    // The factors are 25.4 ÷ 1440 millimetres per twip and its inverse, and the result is rounded
    // half to even. 40 mm therefore converts to 2268, while mmTwip truncates it to 2267.
    return yarimCift(deger * (yeni == Birim::Milimetre ? 0.017638889 : 56.692913386));
}

Denetim kutuDenetle(DenetimKutusu kutu, const TasarimDegerleri& d) {
    Denetim s;
    // The fit rule is one label plus one gap within the page, all in the box unit; the margins are
    // not counted here.
    const bool enSigmaz = d.sayfaEn < d.etiketEn + d.sagBosluk;
    const bool boySigmaz = d.sayfaBoy < d.etiketBoy + d.altBosluk;
    const QString etiketEni = QStringLiteral("Barkod Etiket genişliği sayfa genişliğinden büyük olamaz");
    const QString etiketBoyu = QStringLiteral("Barkod Etiket boyu sayfa boyundan büyük olamaz");
    // deger starts as the box's own number. On failure it becomes the value that just restores the
    // fit for that box: the page widens to label plus gap, the label shrinks to page less gap, or
    // the gap shrinks to page less label. Example: page 210, label 200, gap 20 corrects the label
    // to 190.
    switch (kutu) {
    case DenetimKutusu::SayfaEn:
        s.deger = d.sayfaEn;
        if (enSigmaz) s = {true, QStringLiteral("Sayfa genişliği Barkod Etiket genişliğinden küçük olamaz"), d.etiketEn + d.sagBosluk};
        break;
    case DenetimKutusu::SayfaBoy:
        s.deger = d.sayfaBoy;
        if (boySigmaz) s = {true, QStringLiteral("Sayfa yüksekliği Barkod Etiket yüksekliğinden küçük olamaz"), d.etiketBoy + d.altBosluk};
        break;
    case DenetimKutusu::EtiketEn:
        s.deger = d.etiketEn;
        if (enSigmaz) s = {true, etiketEni, d.sayfaEn - d.sagBosluk};
        break;
    case DenetimKutusu::EtiketBoy:
        s.deger = d.etiketBoy;
        if (boySigmaz) s = {true, etiketBoyu, d.sayfaBoy - d.altBosluk};
        break;
    case DenetimKutusu::SagBosluk:
        s.deger = d.sagBosluk;
        if (enSigmaz) s = {true, etiketEni, d.sayfaEn - d.etiketEn};
        break;
    case DenetimKutusu::AltBosluk:
        s.deger = d.altBosluk;
        if (boySigmaz) s = {true, etiketBoyu, d.sayfaBoy - d.etiketBoy};
        break;
    }
    return s;
}

} // namespace etiket
