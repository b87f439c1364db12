// The list report kinds as the preview's kind table calls them: each reads its requesting window's controls
// as they stand into the struct of its binding (listeraporlari.h) and binds.
#include "platform/report/rapor.h"
#include "reports/istekkaynagi.h"
#include "reports/listeraporlari.h"
#include "reports/raporbaglamalari.h"

#include <QWidget>

namespace raporlar {

namespace {

// Data control whose rows most list reports print; the stock count reads adoSayimList instead.
const QString adoAra = QStringLiteral("adoAra");

// Reads the book list window for all three book list kinds. The three filter check boxes are read
// only for list type 0, the only type whose binding writes a filter note; for other types they
// keep the struct's defaults.
KitapListesiGirdisi kitapListesiGirdisi() {
    const QString ad = QStringLiteral("frmKitapLst");
    const QWidget* w = istekPenceresi(ad);
    KitapListesiGirdisi g;
    g.satirlar = istekKaynagi(ad, adoAra);
    g.listeTipi = listeSirasi(w, QStringLiteral("cmbListtip"));
    g.baslik = ozellikMetni(w, QStringLiteral("gridListe"), "Caption");
    if (g.listeTipi == 0) {
        g.odunc = isaretli(w, QStringLiteral("chkOdunc"));
        g.fotokopi = isaretli(w, QStringLiteral("chkFotokopi"));
        g.vip = isaretli(w, QStringLiteral("ChkVIP"));
    }
    return g;
}

// The captions of grid columns ilk to son.
QStringList basliklar(const QWidget* w, const QString& grid, int ilk, int son) {
    QStringList sonuc;
    for (int c = ilk; c <= son; ++c)
        sonuc << sutunBasligi(w, grid, c);
    return sonuc;
}

// Reads a loan-history card window: the three window properties named in degerler become the
// heading texts, Label2 the period, and grid columns ilkSutun to sonSutun the column captions.
KunyeGirdisi kunyeGirdisi(const QString& ad, const char* const (&degerler)[3], int ilkSutun, int sonSutun) {
    const QWidget* w = istekPenceresi(ad);
    KunyeGirdisi g;
    g.satirlar = istekKaynagi(ad, adoAra);
    g.bir = ozellikMetni(w, QString(), degerler[0]);
    g.iki = ozellikMetni(w, QString(), degerler[1]);
    g.uc = ozellikMetni(w, QString(), degerler[2]);
    g.donem = kutuMetni(w, QStringLiteral("Label2"));
    g.basliklar = basliklar(w, QStringLiteral("gridListe"), ilkSutun, sonSutun);
    return g;
}

} // namespace

bool kitapListesiIstek(rapor::Rapor& rapor, const QString& tur) {
    const KitapListesiGirdisi g = kitapListesiGirdisi();
    // Any kind other than these two, including an unknown one, binds the plain book list.
    if (tur == QStringLiteral("Kitap Listesi2")) kitapListesi2Bagla(rapor, g);
    else if (tur == QStringLiteral("Okunmus Kitaplar")) okunmusKitaplarBagla(rapor, g);
    else kitapListesiBagla(rapor, g);
    return true;
}

bool uyeListesiIstek(rapor::Rapor& rapor, const QString& tur) {
    const QString ad = QStringLiteral("frmUyeliste");
    const QWidget* w = istekPenceresi(ad);
    UyeListesiGirdisi g;
    g.satirlar = istekKaynagi(ad, adoAra);
    g.baslik = ozellikMetni(w, QStringLiteral("gridListe"), "Caption");
    // Only Okuyanlar prints a period line, read from Frame4's Tag property; for the other kinds
    // donemSatiri stays empty.
    if (tur == QStringLiteral("Okuyanlar")) g.donemSatiri = ozellikMetni(w, QStringLiteral("Frame4"), "Tag");
    uyeListesiBagla(rapor, tur, g);
    return true;
}

bool kunyeIstek(rapor::Rapor& rapor, const QString& tur) {
    // The member card reads grid columns 4 to 10 and the book card columns 3 to 7. kunyeBagla
    // pairs these captions with its own field list in order, so changing a range shifts every
    // caption after the change.
    if (tur == QStringLiteral("Üye Künyesi")) {
        static const char* const degerler[3] = {"k_numara", "k_adi", "k_sinif"};
        uyeKunyesiBagla(rapor, kunyeGirdisi(QStringLiteral("frmKunyeUye"), degerler, 4, 10));
    } else {
        static const char* const degerler[3] = {"k_barkod", "k_adi", "k_yazar"};
        kitapKunyesiBagla(rapor, kunyeGirdisi(QStringLiteral("frmKunye"), degerler, 3, 7));
    }
    return true;
}

bool sayimDokumIstek(rapor::Rapor& rapor, const QString&) {
    const QString ad = QStringLiteral("frmSayimDokum");
    const QWidget* w = istekPenceresi(ad);
    // The object name itself contains (1); columns 2 to 9 give the eight caption and field pairs
    // that sayimDokumBagla requires.
    const QString grid = QStringLiteral("gridListe(1)");
    SayimGirdisi g;
    g.satirlar = istekKaynagi(ad, QStringLiteral("adoSayimList"));
    g.baslik = ozellikMetni(w, grid, "Caption");
    for (int c = 2; c <= 9; ++c)
        g.sutunlar.append({sutunBasligi(w, grid, c), sutunAlani(w, grid, c)});
    sayimDokumBagla(rapor, g);
    return true;
}

bool islemRaporuIstek(rapor::Rapor& rapor, const QString&) {
    const QString ad = QStringLiteral("frmRaporlar");
    const QWidget* w = istekPenceresi(ad);
    IslemRaporuGirdisi g;
    g.satirlar = istekKaynagi(ad, adoAra);
    g.listeTipi = listeSirasi(w, QStringLiteral("cmbListtip"));
    // Grid columns 9 and 10 supply the captions of boxes 7 and 8.
    g.baslik9 = sutunBasligi(w, QStringLiteral("gridKitaplar"), 9);
    g.baslik10 = sutunBasligi(w, QStringLiteral("gridKitaplar"), 10);
    islemRaporuBagla(rapor, g);
    return true;
}

bool ekListedenIstek(rapor::Rapor& rapor, const QString& tur) {
    // Each appendix binding gets only the id of its list's current row; without a current row
    // gecerliId gives Null and that Null is passed on.
    if (tur == QStringLiteral("Ek1_2")) ek1ListedenBagla(rapor, gecerliId(QStringLiteral("frmUyeliste"), adoAra));
    else ek5ListedenBagla(rapor, gecerliId(QStringLiteral("frmKitapLst"), adoAra));
    return true;
}

} // namespace raporlar
