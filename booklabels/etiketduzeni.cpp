/*
 * Builds one page of a book or member label sheet. The grid and each cell's barcode and text boxes
 * come from the design's sizes and margins and the printable area. In a sample preview, every cell
 * shows the template filled with placeholder words and numbered codes. Otherwise it walks the
 * design's list and gives ticked rows their quantity of labels, skipping the ones that belong to
 * earlier pages. `sira` turns a book list's logical column into its actual column.
 */
#include "booklabels/etiketduzeni.h"

#include "booklabels/etiketgeometrisi.h"
#include "core/etikettasarimi.h"
#include "core/metin.h"

#include <cmath>

namespace etiket {

int sira(int sirasi) {
    // Swaps the column orders: 6 and 10 go to 7 and 6, and 7 to 9 go to 8 to 10. For example,
    // sira(8) is 9 and sira(10) is 6. Orders outside 1..10 pass through unchanged.
    static constexpr int harita[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 6};
    return sirasi >= 1 && sirasi <= 10 ? harita[sirasi - 1] : sirasi;
}

bool kitapTuruMu(const QString& formtip) {
    return formtip == QLatin1String("barkodOnizle") || formtip == QLatin1String("barkodBaskiOnizle");
}

bool ornekTuruMu(const QString& formtip) {
    return formtip == QLatin1String("barkodOnizle") || formtip == QLatin1String("barkodOnizleUye");
}

bool etiketTuruMu(const QString& formtip) {
    return kitapTuruMu(formtip) || formtip == QLatin1String("barkodOnizleUye") ||
           formtip == QLatin1String("barkodBaskiOnizleUye");
}

QString etiketMetni(const QString& sablon, const QVector<QPair<QString, QString>>& degerler) {
    QString metin = core::bosluklariKirp(sablon);
    // Placeholders are replaced in the given order, so a value that itself contains a later
    // placeholder is replaced again.
    for (const auto& [yer, deger] : degerler)
        metin.replace(yer, deger, Qt::CaseSensitive);
    return metin;
}

namespace {

// A margin box: its number, in millimetres (to twips) or in twips as it stands.
double kenar(const QString& metin, bool milimetre) {
    const double deger = kutuSayisi(metin);
    return milimetre ? mmTwip(deger) : deger;
}

} // namespace

EtiketSayfasi etiketSayfasiKur(const QString& formtip, const core::EtiketTasarimi& t, const QString& kurumAdi,
                               int aktifSayfa, int sayfaSayisi, int baskiAlanEn, int baskiAlanBoy) {
    EtiketSayfasi s;
    const bool kitap = kitapTuruMu(formtip);
    const bool ornek = ornekTuruMu(formtip);
    // The member designer always works in millimetres.
    const bool milimetre = kitap ? t.milimetreMi() : true;

    const double en = t.kutuEn(), boy = t.kutuBoy();
    const double sol = kenar(t.txtSoldan(), milimetre);
    const double ust = kenar(t.txtUstten(), milimetre);
    s.cizgi = t.cmbCizgi();
    const double sagBosluk = yarimCift(t.boslukSag());
    const double altBosluk = yarimCift(t.boslukAlt());
    s.sutunSayisi = sigan(baskiAlanEn, sagBosluk, en);
    s.satirSayisi = sigan(baskiAlanBoy, altBosluk, boy);
    const qint64 tamSayfa = static_cast<qint64>(s.sutunSayisi) * s.satirSayisi;
    // The product is taken in qint64 so a large grid cannot overflow int.
    if (tamSayfa <= 0) return s; // not one label fits: an empty page

    // The text box starts 100 in from the label's left edge. Its width allowance is 200 in
    // millimetre designs but 13 in twip designs.
    const double metinEn = milimetre ? en - 200 : en - 13;
    const double metinBoy = milimetre ? boy - barkodBoy - 5 : boy - barkodBoy;

    // The cells of this page: a print page before the last is full; the last holds what is left.
    qint64 hucreSayisi = tamSayfa;
    // Only a job's last page (or any page past it) is cut short. For example, a 3×4 grid (12
    // cells) with baskimiktar 30 gives the last page 30 % 12 = 6 cells. An exact multiple leaves
    // the page full.
    if (!ornek && aktifSayfa >= std::max(1, sayfaSayisi)) {
        const qint64 kalan = t.baskimiktar() % tamSayfa;
        if (kalan > 0) hucreSayisi = kalan;
    }
    hucreSayisi = std::min<qint64>(hucreSayisi, 1000000);
    // Centres the barcode in the box, truncated to a whole unit.
    const double kayma = std::trunc(yarimCift(en - barkodEn) / 2);

    s.hucreler.resize(static_cast<int>(hucreSayisi));
    double solK = sol, ustK = ust;
    for (int k = 1; k <= hucreSayisi; ++k) {
        if (k > 1) {
            // A new row starts after every sutunSayisi cells. Each step moves by the box size plus
            // its gap, less one.
            if ((k - 1) % s.sutunSayisi == 0) {
                solK = sol;
                ustK = ustK + boy + altBosluk - 1;
            } else {
                solK = solK + en + sagBosluk - 1;
            }
        }
        EtiketHucresi& h = s.hucreler[k - 1];
        h.kutu = QRectF(solK, ustK, en, boy);
        h.barkod = QRectF(solK + kayma, ustK, barkodEn, barkodBoy);
        h.metinAlani = QRectF(solK + 100, ustK + barkodBoy, std::max(0.0, metinEn), std::max(0.0, metinBoy));
    }

    const QString kurum = kurumAdi;
    if (ornek) {
        QVector<QPair<QString, QString>> ornekDegerler;
        if (kitap)
            ornekDegerler = {{QStringLiteral("[K]"), kurum},
                             {QStringLiteral("[E]"), QStringLiteral("Kitap Adı")},
                             {QStringLiteral("[Y]"), QStringLiteral("Kitap Yazarı")},
                             {QStringLiteral("[T]"), QStringLiteral("Kitap Türü")},
                             {QStringLiteral("[D]"), QStringLiteral("Bulunduğu Dolap")},
                             {QStringLiteral("[B]"), QStringLiteral("Basım")},
                             {QStringLiteral("[V]"), QStringLiteral("Yayınevi")}};
        else
            ornekDegerler = {{QStringLiteral("[U]"), QStringLiteral("Üye Adı")},
                             {QStringLiteral("[S]"), QStringLiteral("Üye Sınıfı")},
                             {QStringLiteral("[K]"), kurum}};
        const QString metin = etiketMetni(t.txtEtktMetin(), ornekDegerler);
        for (int i = 0; i < s.hucreler.size(); ++i) {
            s.hucreler[i].kod = QString::number(i + 1);
            s.hucreler[i].metin = metin;
        }
        return s;
    }

    // The labels of the job in list order: a ticked row gives as many as its quantity.
    const int secSutunu = kitap ? sira(8) : 6;
    const int miktarSutunu = kitap ? sira(7) : 5;
    // The number of labels on the pages before this one. With 12 cells per page, page 2 has once =
    // 12.
    const qint64 once = tamSayfa * (std::max(1, aktifSayfa) - 1);
    qint64 j = 0;
    int i = 0;
    const int satirlar = t.listeSatirSayisi();
    const QString sablon = t.txtEtktMetin();
    for (int r = 1; r < satirlar && i < s.hucreler.size(); ++r) {
        if (t.listeHucresi(r, secSutunu) != QLatin1String("R")) continue;
        const double miktar = yarimCift(kutuSayisi(t.listeHucresi(r, miktarSutunu)));
        if (miktar <= 0) continue;
        const qint64 adet = static_cast<qint64>(std::min(miktar, 1e12));
        // A row whose labels all fall before this page only advances the running count j.
        if (j + adet <= once) {
            j += adet;
            continue;
        }
        // This row's labels from the first on this page.
        const qint64 ilk = std::max<qint64>(j + 1, once + 1);
        j += adet;
        // A row whose column 0 holds "0" still uses up its cells, but they are marked hidden and
        // get no text or code.
        const bool bos = t.listeHucresi(r, 0) == QLatin1String("0");
        QString metin;
        QString kod;
        if (!bos) {
            auto hucre = [&](int sutun) { return t.listeHucresi(r, sutun); };
            QVector<QPair<QString, QString>> degerler;
            if (kitap)
                degerler = {{QStringLiteral("[K]"), kurum},          {QStringLiteral("[E]"), hucre(sira(2))},
                            {QStringLiteral("[Y]"), hucre(sira(3))}, {QStringLiteral("[T]"), hucre(sira(4))},
                            {QStringLiteral("[D]"), hucre(sira(5))}, {QStringLiteral("[B]"), hucre(sira(10))},
                            {QStringLiteral("[V]"), hucre(sira(6))}};
            else
                degerler = {{QStringLiteral("[U]"), hucre(2) + u' ' + hucre(3)},
                            {QStringLiteral("[S]"), hucre(4)},
                            {QStringLiteral("[K]"), kurum}};
            metin = etiketMetni(sablon, degerler);
            kod = hucre(1);
        }
        for (qint64 e = ilk; e <= j && i < s.hucreler.size(); ++e, ++i) {
            EtiketHucresi& h = s.hucreler[i];
            if (bos) {
                h.gizli = true;
                continue;
            }
            h.kod = kod;
            h.metin = metin;
        }
    }
    return s;
}

} // namespace etiket
