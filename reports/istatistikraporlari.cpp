/*
 * Binds the statistics window's two report layouts. istatistikIstek reads the open window
 * frmIstatistik through the istekkaynagi helpers. By kind, it fills either a
 * GenelIstatistikGirdisi from the table gridKitapInfo or a SayiIstatistikGirdisi from a count grid
 * and its data control, then hands it to istatistikBagla or istatistikSayiBagla. The general
 * binding places one header row per figure itself, so every position follows from the row index
 * alone. The count binding only sets the title, the caption and the two detail boxes' fields. A
 * missing window or control ends the request with rapor::RaporHatasi.
 */
#include "reports/istatistikraporlari.h"

#include "platform/report/bellekkaynagi.h"
#include "platform/report/rapor.h"
#include "platform/report/raporhatasi.h"
#include "reports/istekkaynagi.h"
#include "reports/raporbaglamalari.h"

#include <QTableWidget>

namespace raporlar {

namespace {

// Height of each figure row and the step between rows: row r starts at 400*r, so row 20 starts at
// 8000.
constexpr int satirYuksekligi = 400;

// Gives a control its left, its top and the row height, so the frame, name and value of one row
// line up.
void yerlestir(rapor::Kontrol& k, int sol, int ust) {
    k.sol = sol;
    k.ust = ust;
    k.yukseklik = satirYuksekligi;
}

} // namespace

void istatistikBagla(rapor::Rapor& rapor, const GenelIstatistikGirdisi& g) {
    // One row of its own: nothing of the database stands behind this report.
    rapor.setKaynak(std::make_shared<rapor::BellekKaynagi>(QStringList{QStringLiteral("satir")},
                                                           std::vector<QVariantList>{QVariantList{1}}));
    rapor.setYon(0);
    const QString bant = QStringLiteral("Section2");
    // The slot count follows the names read from the grid; values are read with value(), so a
    // shorter value list gives empty texts instead of an out-of-range read.
    const int n = static_cast<int>(g.adlar.size());
    for (int r = 0; r < n; ++r) {
        const int ust = satirYuksekligi * r;
        // Frame and value names count from 1 while name labels count from 0: row 0 uses Shape1,
        // info0 and Label1.
        yerlestir(rapor.kontrol(bant, QStringLiteral("Shape%1").arg(r + 1)), 0, ust);
        rapor::Kontrol& ad = rapor.kontrol(bant, QStringLiteral("info%1").arg(r));
        yerlestir(ad, 10, ust);
        ad.metin = g.adlar.at(r);
        rapor::Kontrol& deger = rapor.kontrol(bant, QStringLiteral("Label%1").arg(r + 1));
        // Values start at 3744, just right of the vertical rule at 3732 that separates names from
        // values.
        yerlestir(deger, 3744, ust);
        deger.metin = g.degerler.value(r);
    }
    rapor.kontrol(bant, QStringLiteral("lblBilgi")).metin = g.bilgi;
    rapor::Kontrol& cizgi = rapor.kontrol(bant, QStringLiteral("Line1"));
    cizgi.ust = 0;
    cizgi.sol = 3732;
    // The rule spans every row: 21 rows give 21*400 = 8400.
    cizgi.yukseklik = n * satirYuksekligi;
}

void istatistikSayiBagla(rapor::Rapor& rapor, const SayiIstatistikGirdisi& g) {
    rapor.setKaynak(g.satirlar);
    rapor.setYon(0);
    rapor.kontrol(QStringLiteral("Section4"), QStringLiteral("lblBaslik")).metin = g.baslik;
    rapor.kontrol(QStringLiteral("Section2"), QStringLiteral("lblAlan1")).metin = g.alanBasligi;
    rapor.kontrol(QStringLiteral("Section1"), QStringLiteral("Text1")).alan = g.alan1;
    rapor.kontrol(QStringLiteral("Section1"), QStringLiteral("Text2")).alan = g.alan2;
}

bool istatistikIstek(rapor::Rapor& rapor, const QString& tur) {
    const QString ad = QStringLiteral("frmIstatistik");
    const QWidget* w = istekPenceresi(ad);
    if (tur == QLatin1String("Istatistik")) {
        const auto* grid = qobject_cast<const QTableWidget*>(istekKontrolu(w, QStringLiteral("gridKitapInfo")));
        if (!grid) throw rapor::RaporHatasi(QStringLiteral("gridKitapInfo: tablo değil"));
        GenelIstatistikGirdisi g;
        // A missing cell becomes an empty text, so names and values stay paired row by row.
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QTableWidgetItem* ad0 = grid->item(r, 0);
            const QTableWidgetItem* deger = grid->item(r, 1);
            g.adlar << (ad0 ? ad0->text() : QString());
            g.degerler << (deger ? deger->text() : QString());
        }
        g.bilgi = kutuMetni(w, QStringLiteral("Label2")) + u' ' + kutuMetni(w, QStringLiteral("Label3"));
        istatistikBagla(rapor, g);
        return true;
    }
    // Only UyeIstatistik picks the member grid and adoUye; every other kind, KitapIstatistik or
    // any unknown one, uses gridKitap and adoKitap.
    const bool uye = tur == QLatin1String("UyeIstatistik");
    const QString grid = uye ? QStringLiteral("gridUye") : QStringLiteral("gridKitap");
    SayiIstatistikGirdisi g;
    g.satirlar = istekKaynagi(ad, uye ? QStringLiteral("adoUye") : QStringLiteral("adoKitap"));
    g.baslik = ozellikMetni(w, grid, "Caption");
    g.alanBasligi = sutunBasligi(w, grid, 0);
    // Grid columns 0 and 1 give the fields of the detail boxes Text1 and Text2.
    g.alan1 = sutunAlani(w, grid, 0);
    g.alan2 = sutunAlani(w, grid, 1);
    istatistikSayiBagla(rapor, g);
    return true;
}

} // namespace raporlar
