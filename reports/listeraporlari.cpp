// The list reports: the book lists, the member lists, the loan-history cards, the stock count and the
// transaction reports.
#include "reports/listeraporlari.h"

#include "platform/report/rapor.h"
#include "platform/report/raporhatasi.h"

namespace raporlar {

namespace {

// Section names shared by the list layouts: detail, page header, report header and report footer.
const QString detay = QStringLiteral("Section1");
const QString sayfaBasi = QStringLiteral("Section2");
const QString raporBasi = QStringLiteral("Section4");
const QString raporSonu = QStringLiteral("Section5");

// Builds numbered control names: sirali("txtAlan", 3) gives txtAlan3.
QString sirali(const char* onek, int n) {
    return QLatin1String(onek) + QString::number(n);
}

// Points detail box txtAlan n at a data field.
void alanBagla(rapor::Rapor& r, const QString& bant, int n, const QString& alan) {
    r.kontrol(bant, sirali("txtAlan", n)).alan = alan;
}

// Sets the text of caption label lblAlan n.
void baslikYaz(rapor::Rapor& r, const QString& bant, int n, const QString& metin) {
    r.kontrol(bant, sirali("lblAlan", n)).metin = metin;
}

void yaz(rapor::Rapor& r, const QString& bant, const char* ad, const QString& metin) {
    r.kontrol(bant, QLatin1String(ad)).metin = metin;
}

// A missing row source counts as zero rows.
int satirSayisi(const Satirlar& s) {
    return s ? s->satirSayisi() : 0;
}

// Columns by their number: field and caption.
struct Sutun {
    // Number of the box pair: txtAlan no gets the field and lblAlan no the caption.
    int no;
    const char* alan;
    const char16_t* baslik;
};

// Binds every entry of a column table; N comes from the array, so tables of 9, 10 or 11 columns
// need no separate count.
template <size_t N> void sutunlariBagla(rapor::Rapor& r, const QString& basBant, const QString& detayBant,
                                        const Sutun (&sutunlar)[N]) {
    for (const Sutun& s : sutunlar) {
        alanBagla(r, detayBant, s.no, QLatin1String(s.alan));
        baslikYaz(r, basBant, s.no, QString::fromUtf16(s.baslik));
    }
}

} // namespace

// kayitSayisiYazisi(12) gives "Toplam 12 adet kayıt listelendi".
QString kayitSayisiYazisi(int adet) {
    return QStringLiteral("Toplam %1 adet kayıt listelendi").arg(adet);
}

// --- The book list ----------------------------------------------------------------------------------------

const KitapListesiSutunu* kitapListesiSutunlari(int listeTipi) {
    // Columns 1 to 9 in number order; across the page they stand 7, 1, 2, 3, 8, 4, 5, 6, 9.
    using S = KitapListesiSutunu;
    // The entries and tables are statics, so the pointer returned below stays valid after the
    // call.
    static const S adi{"adi", u"Kitap Adı"}, turu{"turu", u"Kitap Türü"}, yazari{"yazari", u"Yazarı"},
        yayinevi{"yayinevi", u"Yayınevi"}, dolap{"dolap", u"Bulunduğu Dolap"}, adet{"adet", u"Adet"},
        barkod{"barkod", u"Barkod"}, gizli{"id", u""};
    static const S tip0[9] = {adi, turu, yazari, yayinevi, dolap, adet, barkod, {"demirbas", u"D.No"},
                              {"sayfa", u"Sayfa Say."}};
    // Types other than 0 use seven columns; entries 8 and 9 bind to id, and kitapListesiBagla
    // hides those boxes.
    static const S tip3[9] = {adi, turu, yazari, yayinevi, dolap, {"okunma", u"Okunma"}, barkod, gizli, gizli};
    static const S tip56[9] = {adi, turu, yazari, yayinevi, dolap, {"kodnum", u"Sıra No"}, barkod, gizli, gizli};
    static const S tip7[9] = {adi, turu, yazari, yayinevi, dolap, adet, barkod, gizli, gizli};
    static const S tip8[9] = {adi, turu, yazari, yayinevi, dolap, adet, {"isbn", u"ISBN"}, gizli, gizli};
    static const S tip9[9] = {adi, turu, yazari, yayinevi, {"kayittar", u"Kayıt Tarihi"}, adet, barkod, gizli, gizli};
    switch (listeTipi) {
    case 0: return tip0;
    case 3: return tip3;
    case 5:
    case 6: return tip56;
    case 7: return tip7;
    case 8: return tip8;
    case 9: return tip9;
    // List types 1, 2 and 4 have no table, nor does any out-of-range type; kitapListesiBagla
    // throws for them.
    default: return nullptr;
    }
}

// Returns the note for the ticked filters; with none ticked, no row matches and the text is empty.
QString kitapListesiFiltreYazisi(bool odunc, bool fotokopi, bool vip) {
    struct Satir {
        bool o, f, v;
        const char16_t* yazi;
    };
    static const Satir tablo[] = {
        {true, false, false, u"Sadece Ödünç verilemez kitaplar göteriliyor"},
        {false, true, false, u"Sadece Fotokopi için verilemez kitaplar göteriliyor"},
        {false, false, true, u"Sadece VIP üyeleri alabileceği kitaplar göteriliyor"},
        {false, true, true, u"Sadece VIP üyeleri alabileceği kitaplar ve Fotokopi için verilemez kitaplar göteriliyor"},
        {true, false, true, u"Sadece VIP üyeleri alabileceği kitaplar ve Ödünç verilemez kitaplar göteriliyor"},
        {true, true, false, u"Sadece Fotokopi ve Ödünç verilemez kitaplar göteriliyor"},
        {true, true, true, u"Fotokopi ve Ödünç verilemez kitaplar ile VIP üyelerin alabileceği kitaplar göteriliyor"},
    };
    // Each of the seven non-empty combinations appears once, so the first match is the only one.
    for (const Satir& s : tablo)
        if (s.o == odunc && s.f == fotokopi && s.v == vip) return QString::fromUtf16(s.yazi);
    return {};
}

void kitapListesiBagla(rapor::Rapor& r, const KitapListesiGirdisi& g) {
    const KitapListesiSutunu* sutunlar = kitapListesiSutunlari(g.listeTipi);
    // Checked before anything is bound, so an unknown type leaves the report untouched.
    if (!sutunlar) throw rapor::RaporHatasi(QStringLiteral("Kitap Listesi: liste tipi %1 yok").arg(g.listeTipi));
    r.setKaynak(g.satirlar);
    yaz(r, raporBasi, "lblBaslik", g.baslik);
    // All nine detail boxes get a field, even those hidden further down.
    for (int n = 1; n <= 9; ++n)
        alanBagla(r, detay, n, QLatin1String(sutunlar[n - 1].alan));
    // Types 0 and 9 turn on a footer sum over the adet field and the lblTekil label; other types
    // leave both as the layout has them.
    const bool toplamli = g.listeTipi == 0 || g.listeTipi == 9;
    if (toplamli) {
        rapor::Kontrol& toplam = r.kontrol(raporSonu, QStringLiteral("Function1"));
        toplam.islev = rapor::IslevTuru::Toplam;
        toplam.alan = QStringLiteral("adet");
        toplam.gorunur = true;
        r.kontrol(raporSonu, QStringLiteral("lblTekil")).gorunur = true;
    }
    // Only captions 1 to 7 are written; for type 0, lblAlan8 and lblAlan9 keep the layout's text.
    for (int n = 1; n <= 7; ++n)
        baslikYaz(r, sayfaBasi, n, QString::fromUtf16(sutunlar[n - 1].baslik));
    r.setYon(rapor::Yon::Yatay);
    // Only this report appends the literal suffix -%d %t after the count text.
    yaz(r, raporSonu, "lblKayit", kayitSayisiYazisi(satirSayisi(g.satirlar)) + QStringLiteral("-%d %t"));
    // Other types hide columns 8 and 9 with their rules and set txtAlan3's width to 3195.
    if (g.listeTipi != 0) {
        for (const char* ad : {"lblAlan8", "lblAlan9", "Line13", "Line20"})
            r.kontrol(sayfaBasi, QLatin1String(ad)).gorunur = false;
        for (const char* ad : {"txtAlan8", "txtAlan9", "Line8", "Line21"})
            r.kontrol(detay, QLatin1String(ad)).gorunur = false;
        r.kontrol(detay, QStringLiteral("txtAlan3")).genislik = 3195;
    } else {
        const QString filtre = kitapListesiFiltreYazisi(g.odunc, g.fotokopi, g.vip);
        // The note is written to Section3's Label1 only when some filter is ticked.
        if (!filtre.isEmpty()) yaz(r, QStringLiteral("Section3"), "Label1", filtre);
    }
}

void kitapListesi2Bagla(rapor::Rapor& r, const KitapListesiGirdisi& g) {
    r.setKaynak(g.satirlar);
    yaz(r, raporBasi, "lblBaslik", g.baslik);
    // Type 1 shows the shelf instead of the author in box 2, and its caption changes to match.
    const bool geciken = g.listeTipi == 1;
    // Not static, because two entries depend on the list type.
    const Sutun sutunlar[] = {
        {7, "barkod", u"Barkod"},         {4, "kodnum", u"Sıra No"},
        {1, "adi", u"Kitap Adı"},         {2, geciken ? "dolap" : "yazari", geciken ? u"Dolap" : u"Yazarı"},
        {9, "verilis", u"Veriliş Trh"},   {3, "gelecek", u"Geleceği Trh"},
        {10, "gecikme", u"Gecikme(Gün)"}, {5, "sinif", u"Sınıfı"},
        {6, "numara", u"Üye No"},         {8, "isim", u"Üye Adı"},
    };
    sutunlariBagla(r, sayfaBasi, detay, sutunlar);
    r.setYon(rapor::Yon::Yatay);
    yaz(r, raporSonu, "lblKayit", kayitSayisiYazisi(satirSayisi(g.satirlar)));
}

void okunmusKitaplarBagla(rapor::Rapor& r, const KitapListesiGirdisi& g) {
    r.setKaynak(g.satirlar);
    yaz(r, raporBasi, "lblBaslik", g.baslik);
    static const Sutun sutunlar[] = {
        {7, "barkod", u"Barkod"}, {4, "kodnum", u"Sıra No"}, {1, "adi", u"Kitap Adı"},
        {9, "turu", u"Türü"},     {2, "sayfa", u"Sayfa"},    {3, "yazari", u"Yazarı"},
        {5, "sinif", u"Sınıfı"},  {6, "numara", u"Üye No"}, {8, "isim", u"Üye Adı"},
    };
    sutunlariBagla(r, sayfaBasi, detay, sutunlar);
    r.setYon(rapor::Yon::Yatay);
    yaz(r, raporSonu, "lblKayit", kayitSayisiYazisi(satirSayisi(g.satirlar)));
}

// --- The member lists -------------------------------------------------------------------------------------

void uyeListesiBagla(rapor::Rapor& r, const QString& tur, const UyeListesiGirdisi& g) {
    r.setKaynak(g.satirlar);
    // Okuyanlar binds eleven columns with captions and prints the period line in the footer, then
    // returns before the shared part below.
    if (tur == QStringLiteral("Okuyanlar")) {
        yaz(r, raporBasi, "lblBaslik", g.baslik);
        static const Sutun sutunlar[] = {
            {1, "numara", u"Numarası"},   {2, "ad", u"Adı"},           {3, "soyadi", u"Soyadı"},
            {4, "sinif", u"Sınıfı"},      {5, "bitisTar", u"Üyelik Bitiş"}, {6, "kitapsay", u"Kitap"},
            {7, "toplamsayfa", u"Sayfa Sayısı"}, {8, "vipUye", u"VIP Üye"}, {9, "aktifUye", u"Aktif Üye"},
            {10, "blokeUye", u"Bloke"},   {11, "cinsiyet", u"Cinsiyeti"},
        };
        sutunlariBagla(r, sayfaBasi, detay, sutunlar);
        r.setYon(rapor::Yon::Yatay);
        yaz(r, raporSonu, "lblBilgi", g.donemSatiri);
        return;
    }
    // The other member kinds keep the layout's captions, except caption 8 for the default kinds.
    r.setYon(rapor::Yon::Yatay);
    yaz(r, raporBasi, "lblBaslik", g.baslik);
    // İletisim binds eight fields and returns, so caption 8 is not rewritten.
    if (tur == QStringLiteral("İletisim")) {
        static const char* const alanlar[] = {"numara", "ad", "soyadi", "sinif", "telefon", "eposta", "adres",
                                              "cinsiyet"};
        for (int n = 1; n <= 8; ++n)
            alanBagla(r, detay, n, QLatin1String(alanlar[n - 1]));
        return;
    }
    // Borçlu Üye shows the debt in box 8; every other kind, including an unknown one, shows the
    // membership end date there.
    const bool borclu = tur == QStringLiteral("Borçlu Üye");
    baslikYaz(r, sayfaBasi, 8, borclu ? QStringLiteral("Borcu") : QStringLiteral("Üyelik Bitiş"));
    const char* const alanlar[] = {"numara", "ad", "soyadi", "sinif", "vipUye", "aktifUye", "blokeUye",
                                   borclu ? "borcu" : "bitisTar", "cinsiyet"};
    for (int n = 1; n <= 9; ++n)
        alanBagla(r, detay, n, QLatin1String(alanlar[n - 1]));
}

// --- The loan-history cards -------------------------------------------------------------------------------

namespace {

// Binds a card layout: the three heading labels named in etiketler, the period, then the fields in
// list order to icerik boxes 1 and up.
void kunyeBagla(rapor::Rapor& r, const KunyeGirdisi& g, const char* const (&etiketler)[3],
                const QStringList& alanlar) {
    const QString bas = QStringLiteral("rprBaslik");
    r.setKaynak(g.satirlar);
    yaz(r, bas, etiketler[0], g.bir);
    yaz(r, bas, etiketler[1], g.iki);
    yaz(r, bas, etiketler[2], g.uc);
    yaz(r, bas, "lblZaman", g.donem);
    // A caption is written only when the grid supplied one at that position; with a shorter
    // caption list, the remaining labels keep the layout's text.
    for (int n = 1; n <= alanlar.size(); ++n) {
        alanBagla(r, QStringLiteral("icerik"), n, alanlar.at(n - 1));
        if (n <= g.basliklar.size()) baslikYaz(r, QStringLiteral("sbaslik"), n, g.basliklar.at(n - 1));
    }
    yaz(r, QStringLiteral("rprAltBilgi"), "lblBilgi", kayitSayisiYazisi(satirSayisi(g.satirlar)));
}

} // namespace

void kitapKunyesiBagla(rapor::Rapor& r, const KunyeGirdisi& g) {
    // The book card keeps the default orientation; the member card switches to landscape.
    r.setYon(rapor::Yon::Varsayilan);
    static const char* const etiketler[3] = {"lblBarkod", "lblKitap", "lblYazar"};
    // Five fields, pairing with the captions of grid columns 3 to 7 read by kunyeIstek; the member
    // card's seven fields pair with columns 4 to 10.
    kunyeBagla(r, g, etiketler, {"numara", "isim", "sinif", "verilis", "veren"});
}

void uyeKunyesiBagla(rapor::Rapor& r, const KunyeGirdisi& g) {
    r.setYon(rapor::Yon::Yatay);
    static const char* const etiketler[3] = {"lblNumara", "lblAdi", "lblSinif"};
    kunyeBagla(r, g, etiketler, {"barkod", "adi", "yazari", "turu", "sayfa", "verilis", "veren"});
}

// --- The stock count --------------------------------------------------------------------------------------

void sayimDokumBagla(rapor::Rapor& r, const SayimGirdisi& g) {
    // Builds a true/false display format in which a null value shows as ----.
    auto mantiksal = [](const char16_t* dogru, const char16_t* yanlis) {
        rapor::VeriBicimi b;
        b.tur = rapor::VeriBicimi::Tur::Mantiksal;
        b.dogruMetni = QString::fromUtf16(dogru);
        b.yanlisMetni = QString::fromUtf16(yanlis);
        b.bosMetni = QStringLiteral("----");
        return b;
    };
    const rapor::VeriBicimi gorulen = mantiksal(u"Evet", u"Hayır");
    const rapor::VeriBicimi odunc = mantiksal(u"Ödünç", u"Kütüphanede");
    r.setKaynak(g.satirlar);
    yaz(r, raporBasi, "lblBaslik", g.baslik);
    // The grid's columns 2 to 9, in turn, on these boxes.
    static const int kutular[8] = {7, 4, 1, 2, 3, 5, 6, 8};
    // Checked before any field is bound; only the first eight pairs are used.
    if (g.sutunlar.size() < 8) throw rapor::RaporHatasi(QStringLiteral("SayimDokum: kontrol listesinin sütunları eksik"));
    for (int i = 0; i < 8; ++i)
        alanBagla(r, detay, kutular[i], g.sutunlar.at(i).second);
    for (int i = 0; i < 8; ++i)
        baslikYaz(r, sayfaBasi, kutular[i], g.sutunlar.at(i).first);
    // Box 8 (grid column 9) shows Evet or Hayır, and box 6 (grid column 8) shows Ödünç or
    // Kütüphanede.
    r.kontrol(detay, QStringLiteral("txtAlan8")).bicim = gorulen;
    r.kontrol(detay, QStringLiteral("txtAlan6")).bicim = odunc;
    r.setYon(rapor::Yon::Yatay);
    yaz(r, raporSonu, "lblKayit", kayitSayisiYazisi(satirSayisi(g.satirlar)));
}

// --- The transaction reports ------------------------------------------------------------------------------

void islemRaporuBagla(rapor::Rapor& r, const IslemRaporuGirdisi& g) {
    r.setKaynak(g.satirlar);
    r.setYon(rapor::Yon::Yatay);
    // Eight fixed fields; only the title and captions 7 and 8 depend on the window.
    static const char* const alanlar[] = {"barkod", "kodnum", "adi", "gelecek", "numara", "isim", "tarih", "userisim"};
    for (int n = 1; n <= 8; ++n)
        alanBagla(r, detay, n, QLatin1String(alanlar[n - 1]));
    // List type 0 gets the lent-books title; any other index, including -1, gets the
    // returned-books title.
    yaz(r, raporBasi, "lblBaslik",
        g.listeTipi == 0 ? QStringLiteral("Ödünç Kitaplar Listesi") : QStringLiteral("Teslim Alınan Kitap Listesi"));
    baslikYaz(r, sayfaBasi, 7, g.baslik9);
    baslikYaz(r, sayfaBasi, 8, g.baslik10);
    yaz(r, raporSonu, "lblKayit", kayitSayisiYazisi(satirSayisi(g.satirlar)));
}

} // namespace raporlar
