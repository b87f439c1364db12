/*
 * Lays out a printable sheet of identity cards in twips from a card design, then paints it.
 * kartSayfasiYap places every card's front and back pictures, title, member texts, photo, back
 * text, barcode and guide lines. It keeps them in three layers, pictures first, then guides, then
 * the elements on top, so that kartSayfasiCiz, drawing in list order, puts text and barcodes over
 * both. In print preview the member values come from the card list rows of the active page;
 * otherwise sample captions and card numbers are shown.
 */
#include "membercards/kartsayfasi.h"

#include "core/ean13.h"
#include "membercards/kartsablonlari.h"

#include <QPainter>
#include <algorithm>

namespace uyekartlari {

namespace {

// The designed sheet: card 1's frames, the row gap and the offsets of the elements from their side's frame.
constexpr int onSol = 960, arkaSol = 6240, ilkUst = 240, satirAraligi = 150;
constexpr int arkaplanKaymasi = 550;
constexpr int sayfaGenisligi = 12135; // the guides run from x 0 to here
constexpr int ortaX = 5880;
constexpr QPoint fotoFarki{555, 840};
constexpr QSize fotoBoyu{1032, 1250};
constexpr QPoint arkaYaziFarki{480, 150};
constexpr QSize arkaYaziBoyu{3495, 1215};
constexpr int baslikBoyu = 570;
constexpr QSize barkodBoyu{1815, 975};

struct UyeMetni {
    const char* ad;
    int ust;
    const char16_t* ornek;
};
// The five member texts: 2700 twips from the front's left, 1215 x 195, at these tops; their sample captions.
constexpr UyeMetni uyeMetinleri[] = {{"lblTCKimlik", 680, u"TC Kimlik No"},
                                     {"lblUyeAdi", 960, u"Üye Adı"},
                                     {"lblSoyadi", 1305, u"Üye Soyadı"},
                                     {"lblNumara", 1680, u"Üye Numarası"},
                                     {"lblSinifi", 1995, u"Üye Sınıfı"}};
constexpr int uyeMetniSol = 2700;
constexpr QSize uyeMetniBoyu{1215, 195};

} // namespace

QFont twipYazi(const QString& aile, double punto, bool kalin) {
    QFont f(aile);
    // One point is 20 twips, so for example 8 points become a pixel size of 160 on a painter that
    // works in twips; the size is never below 1.
    f.setPixelSize(std::max(1, qRound(punto * 20)));
    f.setBold(kalin);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

// The pointers point into ogeler and stay valid only while that vector is left unchanged.
QVector<const SayfaOgesi*> KartSayfasi::ogeler_(const QString& ad) const {
    QVector<const SayfaOgesi*> l;
    for (const SayfaOgesi& o : ogeler)
        if (o.ad == ad) l.append(&o);
    return l;
}

KartSayfasi kartSayfasiYap(const KartTasarimi& t, const QString& formtip, int aktifSayfa, int sayfaSayisi,
                           const std::function<QImage(const QString& id)>& fotoOku) {
    KartSayfasi s;
    const bool onlar = !t.sadeceArka;      // fronts are printed
    const bool arkalar = !t.sadeceOnYuz;   // backs are printed
    const bool resimler = !t.arkaplanYok;  // the card pictures are used
    const bool baskiOnizleme = formtip == QLatin1String("KimlikKartOnizle");
    // With both sides, one card takes a row as front and back side by side; with one side only,
    // two cards share a row.
    s.sutunSayisi = t.sadeceOnYuz || t.sadeceArka ? 2 : 1;
    // satirSayisi comes from the KartSayfasi default, so P is the number of cards a full page
    // holds.
    const int P = s.satirSayisi * s.sutunSayisi;

    // Frame 1 of each side, after the back-only move of the pictures.
    int on1 = onSol, arka1 = arkaSol, orta = ortaX;
    if (resimler && t.sadeceArka) {
        // With back only and pictures on, both frames and the middle guide shift left by 550
        // twips.
        on1 -= arkaplanKaymasi;
        arka1 -= arkaplanKaymasi;
        orta -= arkaplanKaymasi;
    }

    // Cards on the page.
    int n = P;
    const int baskimiktar = t.liste ? t.liste->baskimiktar() : 0;
    if (baskiOnizleme && aktifSayfa >= std::max(1, sayfaSayisi)) {
        // The last preview page holds only the remainder of the print run. For example, with P of
        // 8 a run of 19 gives 3 cards, and a run of 16 gives 0, which becomes a full 8.
        n = baskimiktar % P;
        if (n == 0) n = P;
    }
    s.kartSayisi = n;

    // The cards' rows of the list (print preview): card j of the run goes to card j - P x (page - 1).
    QVector<int> satirlar;
    // For example, page 3 with P of 8 asks the list for the n cards that start at card 17.
    if (baskiOnizleme && t.liste) satirlar = t.liste->kartlar(P * (std::max(1, aktifSayfa) - 1) + 1, n);

    const QColor uyeRengi = t.baslikRenk;
    const bool uyeMetinleriVar = onlar && !t.bosSablon;
    QVector<SayfaOgesi> resimOgeleri, cizgiler, ustOgeler;
    double sonAlt = ilkUst + kartBoy;

    for (int k = 1; k <= n; ++k) {
        // Cards fill rows left to right; with 2 columns, card 3 goes to row 2, column 1.
        const int r = (k - 1) / s.sutunSayisi + 1;
        const int c = (k - 1) % s.sutunSayisi + 1;
        // For example, row 2 starts at 240 + (2400 + 150) = 2790 twips.
        const int ust = ilkUst + (kartBoy + satirAraligi) * (r - 1);
        // The frames of this card.
        int onX = on1, arkaX = arka1;
        // With front only, the second column uses the unshifted back frame at x 6240.
        if (t.sadeceOnYuz && c == 2) onX = arkaSol;
        // With back only, column 1 takes the back frame and column 2 the front frame.
        if (t.sadeceArka) arkaX = c == 1 ? arka1 : on1;
        const ListeSatiri* satir =
            k - 1 < satirlar.size() ? &t.liste->satir(satirlar.at(k - 1)) : nullptr;

        SayfaOgesi o;
        o.kart = k;
        if (onlar) {
            o.tur = SayfaOgesi::Tur::Resim;
            o.ad = QStringLiteral("imgKimlik");
            o.kutu = QRectF(onX, ust, kartEn, kartBoy);
            o.resim = resimler ? t.onResim : QImage();
            resimOgeleri.append(o);

            // The title, at the designer's offset from its front; the designer's caption only with the pictures.
            SayfaOgesi b;
            b.kart = k;
            b.tur = SayfaOgesi::Tur::Metin;
            b.ad = QStringLiteral("lblOnYuz");
            // The title keeps the offset it has from the front picture in the designer, moved onto
            // this card's front frame.
            b.kutu = QRectF(onX + t.baslikYer.x() - t.onYer.x(), ust + t.baslikYer.y() - t.onYer.y(), t.baslikEn,
                            baslikBoyu);
            b.metin = resimler ? t.baslik : QStringLiteral(" KÜTÜPHANE KİMLİK KARTI");
            b.yazi = twipYazi(yaziAilesi(t.baslikYazi), t.baslikPunto, true);
            b.yaziPunto = t.baslikPunto;
            b.hiza = t.baslikHiza;
            b.renk = t.baslikRenk;
            ustOgeler.append(b);

            if (uyeMetinleriVar) {
                for (const UyeMetni& m : uyeMetinleri) {
                    const QString ad = QString::fromLatin1(m.ad);
                    if (ad == QLatin1String("lblTCKimlik") && !t.tcVar) continue;
                    if (ad == QLatin1String("lblSinifi") && !t.sinifVar) continue;
                    SayfaOgesi u;
                    u.kart = k;
                    u.tur = SayfaOgesi::Tur::Metin;
                    u.ad = ad;
                    u.kutu = QRectF(QPointF(onX + uyeMetniSol, ust + m.ust), uyeMetniBoyu);
                    u.metin = QString::fromUtf16(m.ornek);
                    // A preview row replaces each sample caption with its value; any text other
                    // than the first four is the class.
                    if (satir) {
                        if (ad == QLatin1String("lblTCKimlik")) u.metin = satir->tckimlik;
                        else if (ad == QLatin1String("lblUyeAdi")) u.metin = satir->ad;
                        else if (ad == QLatin1String("lblSoyadi")) u.metin = satir->soyadi;
                        else if (ad == QLatin1String("lblNumara")) u.metin = satir->numara;
                        else u.metin = satir->sinif;
                    }
                    u.yazi = twipYazi(QStringLiteral("Liberation Sans"), 8, false);
                    u.yaziPunto = 8;
                    u.renk = uyeRengi;
                    ustOgeler.append(u);
                }
                // The photo needs the option, a list row that is not a blank card and a reader; an
                // image that cannot be read adds nothing.
                if (t.uyeFoto && satir && !satir->bosKart() && fotoOku) {
                    SayfaOgesi f;
                    f.kart = k;
                    f.tur = SayfaOgesi::Tur::Foto;
                    f.ad = QStringLiteral("imgfoto");
                    f.kutu = QRectF(QPointF(onX + fotoFarki.x(), ust + fotoFarki.y()), fotoBoyu);
                    f.resim = fotoOku(satir->id);
                    if (!f.resim.isNull()) ustOgeler.append(f);
                }
            }
        }
        if (arkalar) {
            // The same item o is reused for the back, with every field that differs set again.
            o.tur = SayfaOgesi::Tur::Resim;
            o.ad = QStringLiteral("imgKimlikArka");
            o.kutu = QRectF(arkaX, ust, kartEn, kartBoy);
            o.resim = resimler ? t.arkaResim : QImage();
            resimOgeleri.append(o);

            // The back text moves with its back; without "Kartın Arkasına Talimatları Yaz" no back shows one.
            if (t.talimat && (t.sadeceArka || !t.bosSablon)) {
                SayfaOgesi a;
                a.kart = k;
                a.tur = SayfaOgesi::Tur::Metin;
                a.ad = QStringLiteral("lblArkaYazi");
                a.kutu = QRectF(QPointF(arkaX + arkaYaziFarki.x(), ust + arkaYaziFarki.y()), arkaYaziBoyu);
                a.metin = t.arkaYazi;
                a.yazi = twipYazi(yaziAilesi(t.arkaYaziTipi), t.arkaPunto, true);
                a.yaziPunto = t.arkaPunto;
                a.hiza = t.arkaHiza;
                a.renk = t.arkaRenk;
                ustOgeler.append(a);
            }
            // Every back gets its barcode box, blank designs included; a blank card row has none.
            if (t.barkod && !(satir && satir->bosKart())) {
                SayfaOgesi bk;
                bk.kart = k;
                bk.tur = SayfaOgesi::Tur::Barkod;
                bk.ad = QStringLiteral("pean");
                bk.kutu = QRectF(QPointF(arkaX + t.barkodYer.x() - t.arkaYer.x(), ust + t.barkodYer.y() - t.arkaYer.y()),
                                 barkodBoyu);
                QString metin;
                // Outside preview the barcode carries the card's number on the sheet; a preview
                // card with no row gets an empty text.
                if (baskiOnizleme) metin = satir ? satir->barkod : QString();
                else metin = QString::number(k);
                if (!metin.isEmpty()) {
                    bk.metin = core::ean13Tamamla(metin);
                }
                ustOgeler.append(bk);
            }
        }
        if (t.klavuz) {
            SayfaOgesi c1;
            c1.kart = k;
            c1.tur = SayfaOgesi::Tur::Cizgi;
            c1.ad = QStringLiteral("lineUst");
            c1.cizgi = QLineF(0, ust, sayfaGenisligi, ust);
            cizgiler.append(c1);
            c1.ad = QStringLiteral("lineAlt");
            c1.cizgi = QLineF(0, ust + kartBoy, sayfaGenisligi, ust + kartBoy);
            cizgiler.append(c1);
            // sonAlt follows the bottom of the last card, so the middle guide ends there; when
            // there are no cards it keeps the bottom of the first row.
            sonAlt = ust + kartBoy;
        }
    }
    if (t.klavuz) {
        SayfaOgesi o;
        o.tur = SayfaOgesi::Tur::Cizgi;
        o.ad = QStringLiteral("lineOrta");
        o.cizgi = QLineF(orta, ilkUst, orta, sonAlt);
        cizgiler.append(o);
    }
    // The list order sets the drawing order: pictures, then guides, then titles, texts, photos and
    // barcodes.
    s.ogeler = resimOgeleri + cizgiler + ustOgeler;
    return s;
}

void kartSayfasiCiz(const KartSayfasi& sayfa, QPainter& ressam) {
    // The painter's state is saved and restored around the whole sheet, so pens, fonts and clips
    // set here do not leak to the caller.
    ressam.save();
    for (const SayfaOgesi& o : sayfa.ogeler) {
        switch (o.tur) {
        case SayfaOgesi::Tur::Resim:
            // A picture shown unscaled at 15 twips a pixel; a frame without one draws nothing.
            if (!o.resim.isNull())
                ressam.drawImage(QRectF(o.kutu.topLeft(), QSizeF(o.resim.width() * 15.0, o.resim.height() * 15.0)),
                                 o.resim);
            break;
        case SayfaOgesi::Tur::Foto:
            // Unlike the card pictures, the photo is stretched to fill its box.
            ressam.drawImage(o.kutu, o.resim);
            break;
        case SayfaOgesi::Tur::Metin: {
            ressam.setFont(o.yazi);
            ressam.setPen(o.renk);
            int hiza = Qt::AlignTop | Qt::TextWordWrap;
            // The alignment codes are the designer's: 1 is right, 2 is centre, anything else is
            // left.
            hiza |= o.hiza == 1 ? Qt::AlignRight : o.hiza == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
            ressam.save();
            // The clip keeps wrapped lines that run past the box from drawing onto neighbouring
            // elements.
            ressam.setClipRect(o.kutu);
            ressam.drawText(o.kutu, hiza, o.metin);
            ressam.restore();
            break;
        }
        case SayfaOgesi::Tur::Barkod: {
            ressam.save();
            // After the translation, the barcode is drawn in a box whose origin is its own
            // top-left corner and whose size is the element's box.
            ressam.translate(o.kutu.topLeft());
            core::BarcodeSurface yuzey;
            yuzey.size = o.kutu.size();
            yuzey.backColor = Qt::white;
            yuzey.foreColor = Qt::black;
            QString metin = o.metin;
            if (metin.isEmpty()) {
                // An empty text leaves a white box in place of the barcode.
                ressam.fillRect(QRectF(QPointF(0, 0), o.kutu.size()), Qt::white);
            } else {
                core::barkodCiz(metin, ressam, yuzey, core::BarcodeText::Unchanged);
            }
            ressam.restore();
            break;
        }
        case SayfaOgesi::Tur::Cizgi: {
            // Width 0 is a cosmetic pen, so the dashed guides are one device pixel wide at any
            // scale.
            QPen kalem(Qt::black, 0, Qt::DashLine);
            ressam.setPen(kalem);
            ressam.drawLine(o.cizgi);
            break;
        }
        }
    }
    ressam.restore();
}

} // namespace uyekartlari
