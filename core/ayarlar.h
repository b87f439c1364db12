#pragma once
// The library-wide settings as every window reads them. Their values are the controls of the main window's
// settings tab: the tab registers itself as the source, and every getter reads its control at the moment of the
// call (an edited but unsaved value counts). Before a source is registered the getters answer the values the
// controls start with. Windows read settings only through here and never write them.
#include <QDate>
#include <QString>

namespace core {

// What the settings tab offers. Check boxes are named by their control names ("chkGecikme", "ChkVIP(0)", ...).
class AyarKaynagi {
public:
    virtual ~AyarKaynagi() = default;
    virtual QString ayarMetni(int indeks) const = 0;            // text of txtAyar(indeks), 0..10
    virtual QDate ayarTarihi(int indeks) const = 0;             // date of chkDtDonem(indeks), 10 or 11
    virtual bool ayarIsareti(const QString& kutuAdi) const = 0; // a check box is ticked
    virtual int harfDonusumSecimi() const = 0;                  // list index of cmbBuyukKucuk
    virtual QString kapakKlasoruMetni() const = 0;              // caption of lblKitapKapakPath
    virtual QString ek1Metni() const = 0;                       // text of txtEk1, lines joined by CR LF
};

class Ayarlar {
public:
    // Registers the source of the values (nullptr: the initial values again).
    static void kaynakAyarla(const AyarKaynagi* kaynak);
    static const AyarKaynagi* kaynak();

    // txtAyar(0)..txtAyar(10): 0 kurumAdi, 1 kurumYetkilisi, 2..4 sorumlu1..3, 5 oduncGunu, 6 barkodEtiketi,
    // 7 gecikmeBedeli, 8 kitapSayisi, 9 blokeSiniri, 10 vipOduncGunu. Other indexes give the empty text.
    static QString txtAyar(int indeks);
    // chkDtDonem(10) donemBaslangici, chkDtDonem(11) donemBitisi; any other index gives an invalid date.
    static QDate chkDtDonem(int indeks);

    static bool chkGecikme();       // gecikmeUygula
    static bool chkAcilis();        // otomatikAcilis
    static bool chkUpdate();        // guncellemeTakip
    static bool chkKapat();         // bilgisayariKapat
    static bool chkSinif();         // sinifKullan
    static bool ChkVIP(int indeks); // 0 vipGecikmesiz, 1 vipSinirsiz
    static bool chkBloke();         // blokeUygula
    static bool chkBarkodKitap();   // kitapBarkodOkuyucu
    static bool chkBarkodUye();     // uyeBarkodOkuyucu
    static bool chkKayittar();      // kayitTarihiGoster
    static bool chkSureUzat();      // sureUzatma
    static bool chkOduncVerilmez(); // oduncVerilmezKontrol
    static bool chkVipProfil();     // vipProfil
    static bool chkCokluOdunc();    // cokluOdunc

    // harfDonusumu: list index 0..3 of cmbBuyukKucuk.
    static int cmbBuyukKucuk();
    // kapakKlasoru: the cover folder, or the prompt text when none was chosen.
    static QString lblKitapKapakPath();
    // ek1Metni: the Ek-1 pledge text.
    static QString txtEk1();

    // The initial values of the controls.
    static QString ilkMetin(int indeks);
    static QString kapakKlasoruIstemi(); // "Kitap Kapağı Resimleri Klasörünü Seçiniz"
    static QString varsayilanEk1();      // the default pledge text, four lines joined by CR LF
};

} // namespace core
