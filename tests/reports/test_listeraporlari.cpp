// The list report bindings, each on a small fixture of rows and the values its requesting window would hand,
// exported to PDF and read back; page 1 of each is saved as a picture. The requesting windows of the lists are
// stood in for by a window that hands a recordset of the test database by name.
#include "core/raporkaynagi.h"
#include "core/veritabani.h"
#include "frmraporortami.h"
#include "platform/report/bellekkaynagi.h"
#include "platform/report/rapor.h"
#include "platform/report/yazdirma.h"
#include "reports/desiniflist.h"
#include "reports/listeraporlari.h"
#include "reports/raporbaglamalari.h"
#include "reports/raportasarimlari.h"
#include "support/pdfokuma.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>

namespace {

using raportest::FrmRaporOrtami;
using Satir = QVariantList;

// Builds an in-memory row source from field names and rows. Each row's values line up with the
// field names by position. It is returned as a shared pointer so one source can feed several
// inputs and runs.
std::shared_ptr<rapor::BellekKaynagi> bellek(const QStringList& alanlar, const std::vector<Satir>& degerler) {
    return std::make_shared<rapor::BellekKaynagi>(alanlar, degerler);
}

// A requesting list window: its data controls by name, its values as properties and child widgets.
class IstekciPencere : public QWidget, public core::RaporKaynagi {
public:
    std::map<QString, std::shared_ptr<db::Recordset>> kontroller;
    // Answers the recordset stored under the name, or nullptr when none was stored. It uses find
    // rather than the index operator, so an unknown name does not add an empty entry.
    std::shared_ptr<db::Recordset> kayitKumesi(const QString& ad) override {
        const auto it = kontroller.find(ad);
        return it == kontroller.end() ? nullptr : it->second;
    }
};

// The shared fixture for the list reports. m_rapor and m_kelimeler always hold the last run made
// by bas, and cizilen, cizilenGenislik and the page checks read that run.
class ListeRaporu : public FrmRaporOrtami {
protected:
    // Binds a fresh run of the design with bagla, writes it to PDF and answers page 1's words as one text.
    template <typename F> QString bas(const QString& tasarim, const QString& ad, F bagla) {
        // A new report per call keeps one binding from leaking into the next run. Assigning it
        // drops the report the previous call left.
        m_rapor = raporlar::yeniRapor(tasarim);
        // Binding comes before the PDF is written, so the file shows the bound values rather than
        // the design's own.
        bagla(*m_rapor);
        const QString pdf = dosya(ad + QStringLiteral(".pdf"));
        rapor::pdfYaz(*m_rapor, pdf);
        // Page 1's words are kept so later yerleriDenetle and kelimelerTamDenetle calls can
        // compare them with the report's own layout of that page.
        m_kelimeler = testdestek::pdfKelimeleri(pdf, 1);
        resimYaz(pdf, ad);
        return testdestek::pdfMetni(m_kelimeler);
    }
    // Runs only when TARVEX_ARTIFACTS names a folder. Without it, no folder is made and no picture
    // is written.
    static void resimYaz(const QString& pdf, const QString& ad) {
        const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
        if (klasor.isEmpty()) return;
        QDir().mkpath(klasor);
        // pdftoppm renders page 1 only (-f 1 -l 1) as PNG at 80 dpi. -singlefile leaves the page
        // number out of the name, so the output is rapor_<ad>.png in the artifacts folder.
        testdestek::aracCalistir(QStringLiteral("pdftoppm"), {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile",
                                                              pdf, QDir(klasor).filePath(QStringLiteral("rapor_") + ad)});
    }
    // The texts drawn on page 1 by control name.
    QStringList cizilen(const char* ad) {
        // Gathers every item drawn on page 1 under that control name, in drawing order. A detail
        // box repeats once per row, so three rows give three texts. An empty list means the
        // control was not drawn at all.
        QStringList sonuc;
        for (const rapor::CizilenOge& o : m_rapor->sayfaIcerigi(1))
            if (o.ad == QLatin1String(ad)) sonuc << o.metin;
        return sonuc;
    }
    int cizilenGenislik(const char* ad) {
        // Answers the width of the first drawn box with that name, in the report's units. -1 means
        // it was not drawn, and no expected width can match that.
        for (const rapor::CizilenOge& o : m_rapor->sayfaIcerigi(1))
            if (o.ad == QLatin1String(ad)) return o.kutu.width();
        return -1;
    }
    // Each missing part is its own non-fatal failure, printed with the whole text. The loop
    // therefore reports every missing part, not only the first.
    static void iceriyor(const QString& metin, const QStringList& parcalar) {
        for (const QString& p : parcalar)
            EXPECT_TRUE(metin.contains(p)) << p.toStdString() << "\n  in: " << metin.toStdString();
    }
    static void icermiyor(const QString& metin, const QStringList& parcalar) {
        for (const QString& p : parcalar) EXPECT_FALSE(metin.contains(p)) << p.toStdString();
    }
    // A recordset of the test database, as a list window's data control holds it.
    static std::shared_ptr<db::Recordset> kayitlar(const QString& sql) {
        // The connection is captured by the deleter below. That copy keeps it open for as long as
        // the recordset lives, even after this function returns.
        auto cn = std::make_shared<db::Connection>();
        cn->open(core::baglantiCumlesi());
        // The custom deleter frees only the recordset. The captured shared pointer releases the
        // connection when the recordset's control block goes.
        auto rs = std::shared_ptr<db::Recordset>(new db::Recordset, [cn](db::Recordset* r) { delete r; });
        rs->open(sql, *cn);
        return rs;
    }
    // Registers a stand-in requesting window under its name.
    static IstekciPencere* istekci(const QString& ad) {
        // Registers a factory under the name and then asks for the window of that name. The
        // static_cast relies on that window being built by the factory registered just above.
        core::Pencereler::kaydet(ad, [ad] {
            auto* w = new IstekciPencere;
            w->setObjectName(ad);
            return w;
        });
        return static_cast<IstekciPencere*>(core::Pencereler::pencere(ad));
    }

    // The report of the last bas call. It stays null until the first call.
    std::unique_ptr<rapor::Rapor> m_rapor;
    // Page 1's words from the last bas call, paired with m_rapor for the layout checks.
    std::vector<testdestek::PdfKelimesi> m_kelimeler;
};

// --- The book list ------------------------------------------------------------------------------------------

TEST_F(ListeRaporu, TheBookListFollowsTheColumnTableOfEachListType) {
    // The fields the book list designs read. Every row below follows this order position by
    // position.
    const QStringList alanlar{"id", "barkod", "isbn", "adi", "yazari", "demirbas", "yayinevi", "dolap", "turu",
                              "basim", "adet", "sayfa", "okunma", "kodnum", "kayittar"};
    // Two rows, so the total line can be checked against a row count of 2, and the adet sum
    // against 2 + 5 = 7.
    const auto kaynak = bellek(alanlar, {
        {1, "000123", "9789750719387", "Simyacı", "Paulo Coelho", "D-11", "Can", "Roman-1", "Roman", 3, 2, 188, 41, "4", QDate(2023, 9, 4)},
        {2, "000124", "9789750802942", "Çalıkuşu", "Reşat Nuri", "D-12", "İnkılap", "Roman-2", "Roman", 1, 5, 420, 17, "7", QDate(2024, 1, 8)},
    });
    // One case per list type: its title, the captions and row 1 values it should draw, and whether
    // the total line appears.
    struct Durum {
        int tip;
        QString baslik;
        QStringList sutunlar; // captions 7, 1, 2, 3, (8), 4, 5, 6, (9)
        QStringList degerler; // values of row 1 in those columns
        bool toplam;
    };
    // Only type 0 draws nine columns; the others draw seven. The total line is expected only for
    // types 0 and 9. Type 9 swaps the cabinet for the record date, printed as 04.09.2023 from
    // QDate(2023, 9, 4).
    const Durum durumlar[] = {
        {0, "Kitap Listesi", {"Barkod", "Kitap Adı", "Kitap Türü", "Yazarı", "D.No", "Yayınevi", "Bulunduğu Dolap", "Adet", "Sayfa Say."},
         {"000123", "Simyacı", "Roman", "Paulo Coelho", "D-11", "Can", "Roman-1", "2", "188"}, true},
        {3, "En Fazla Okunan Kitaplar Listesi", {"Barkod", "Kitap Adı", "Kitap Türü", "Yazarı", "Yayınevi", "Bulunduğu Dolap", "Okunma"},
         {"000123", "Simyacı", "Roman", "Paulo Coelho", "Can", "Roman-1", "41"}, false},
        {5, "Kayıp Kitaplar Listesi", {"Barkod", "Kitap Adı", "Kitap Türü", "Yazarı", "Yayınevi", "Bulunduğu Dolap", "Sıra No"},
         {"000123", "Simyacı", "Roman", "Paulo Coelho", "Can", "Roman-1", "4"}, false},
        {6, "Yıpranmış Kitaplar Listesi", {"Barkod", "Kitap Adı", "Kitap Türü", "Yazarı", "Yayınevi", "Bulunduğu Dolap", "Sıra No"},
         {"000123", "Simyacı", "Roman", "Paulo Coelho", "Can", "Roman-1", "4"}, false},
        {7, "Silinen Kitaplar Listesi", {"Barkod", "Kitap Adı", "Kitap Türü", "Yazarı", "Yayınevi", "Bulunduğu Dolap", "Adet"},
         {"000123", "Simyacı", "Roman", "Paulo Coelho", "Can", "Roman-1", "2"}, false},
        {8, "ISBN Listesi", {"ISBN", "Kitap Adı", "Kitap Türü", "Yazarı", "Yayınevi", "Bulunduğu Dolap", "Adet"},
         {"9789750719387", "Simyacı", "Roman", "Paulo Coelho", "Can", "Roman-1", "2"}, false},
        {9, "Kitap Kayıt Tarihi Listesi", {"Barkod", "Kitap Adı", "Kitap Türü", "Yazarı", "Yayınevi", "Kayıt Tarihi", "Adet"},
         {"000123", "Simyacı", "Roman", "Paulo Coelho", "Can", "04.09.2023", "2"}, true},
    };
    // Page order of the captions and detail boxes.
    const char* const basliklar[] = {"lblAlan7", "lblAlan1", "lblAlan2", "lblAlan3", "lblAlan8", "lblAlan4", "lblAlan5", "lblAlan6", "lblAlan9"};
    // The detail boxes in the same page order as the captions. Index i of both arrays belongs to
    // the same column.
    const char* const kutular[] = {"txtAlan7", "txtAlan1", "txtAlan2", "txtAlan3", "txtAlan8", "txtAlan4", "txtAlan5", "txtAlan6", "txtAlan9"};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tip);
        // The three false flags leave every filter box unticked.
        raporlar::KitapListesiGirdisi g{kaynak, d.tip, d.baslik, false, false, false};
        // Each type writes its own file, for example rprKitapList_3.pdf, so the pictures do not
        // overwrite each other.
        const QString metin = bas(QStringLiteral("rprKitapList"), QStringLiteral("rprKitapList_%1").arg(d.tip),
                                  [&](rapor::Rapor& r) { raporlar::kitapListesiBagla(r, g); });
        EXPECT_EQ(cizilen("lblBaslik"), QStringList{d.baslik});
        QStringList gorulen, ilkSatir;
        // Slots a type does not draw are skipped. The collected lists therefore hold only the
        // drawn columns in page order, and first() of a box is row 1's value.
        for (int i = 0; i < 9; ++i) {
            const QStringList b = cizilen(basliklar[i]);
            if (!b.isEmpty()) gorulen << b.first();
            const QStringList k = cizilen(kutular[i]);
            if (!k.isEmpty()) ilkSatir << k.first();
        }
        EXPECT_EQ(gorulen, d.sutunlar);
        EXPECT_EQ(ilkSatir, d.degerler);
        // Every book list type prints in landscape.
        EXPECT_EQ(m_rapor->yon(), rapor::Yon::Yatay);
        // The author box is 1687 wide with type 0's nine columns and 3195 with the seven columns
        // of the other types.
        EXPECT_EQ(cizilenGenislik("txtAlan3"), d.tip == 0 ? 1687 : 3195);
        // The count line joins the row count and a date and time in a single string.
        iceriyor(metin, {"Toplam 2 adet kayıt listelendi-15.03.2024 14:05"});
        if (d.toplam) {
            EXPECT_EQ(cizilen("lblTekil"), QStringList{"Toplam Kitap Sayısı:"});
            // Function1 sums adet over both rows: 2 + 5 = 7.
            EXPECT_EQ(cizilen("Function1"), QStringList{"7"}) << "the sum of adet";
        } else {
            EXPECT_TRUE(cizilen("lblTekil").isEmpty());
            EXPECT_TRUE(cizilen("Function1").isEmpty());
        }
        // Label1 is the filter caption. With all three boxes false it must not be drawn for any
        // type.
        EXPECT_TRUE(cizilen("Label1").isEmpty()) << "no filter caption without a ticked box";
        // More than 20 of page 1's words must pass the position check against the report's layout.
        EXPECT_GT(testdestek::yerleriDenetle(*m_rapor, 1, m_kelimeler), 20);
    }
}

// Long values in the narrow columns of the catalogue list (a publisher, a cabinet, a title) print whole, in a
// smaller size where they must, with every header of every list type.
TEST_F(ListeRaporu, TheBookListPrintsLongValuesAndEveryCaptionWhole) {
    // The same fields as the previous test, with one row whose publisher, title, author and
    // cabinet are long.
    const QStringList alanlar{"id", "barkod", "isbn", "adi", "yazari", "demirbas", "yayinevi", "dolap", "turu",
                              "basim", "adet", "sayfa", "okunma", "kodnum", "kayittar"};
    const auto kaynak = bellek(alanlar, {
        {1, "0000000000123", "9789750719387", "Saatleri Ayarlama Enstitüsü", "Ahmet Hamdi Tanpınar", "D-1125",
         "Yapı Kredi Yayınları", "Yabancı Dil Rafı", "Deneme-Eleştiri", 2008, 12, 1024, 41, "14", QDate(2023, 9, 4)},
    });
    // Every book list type runs against the same long row, since each type lays its columns out
    // differently.
    for (int tip : {0, 3, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(tip);
        raporlar::KitapListesiGirdisi g{kaynak, tip, QStringLiteral("Kitap Listesi"), false, false, false};
        const QString metin = bas(QStringLiteral("rprKitapList"), QStringLiteral("rprKitapList_uzun_%1").arg(tip),
                                  [&](rapor::Rapor& r) { raporlar::kitapListesiBagla(r, g); });
        iceriyor(metin, {"Yapı Kredi Yayınları", "Saatleri Ayarlama Enstitüsü", "Ahmet Hamdi Tanpınar"});
        // More than 15 words must be found whole, which would fail if a long value were clipped in
        // its column.
        EXPECT_GT(testdestek::kelimelerTamDenetle(*m_rapor, 1, m_kelimeler), 15);
        EXPECT_GT(testdestek::yerleriDenetle(*m_rapor, 1, m_kelimeler), 15);
    }
}

TEST_F(ListeRaporu, TheBookListsFilterCaptionFollowsTheThreeBoxesOfListTypeZeroOnly) {
    struct Durum {
        bool o, f, v;
        const char* yazi;
    };
    // All eight combinations of the three boxes. With none ticked the text is empty. When v is
    // ticked, the VIP phrase comes first.
    const Durum durumlar[] = {
        {false, false, false, ""},
        {true, false, false, "Sadece Ödünç verilemez kitaplar göteriliyor"},
        {false, true, false, "Sadece Fotokopi için verilemez kitaplar göteriliyor"},
        {false, false, true, "Sadece VIP üyeleri alabileceği kitaplar göteriliyor"},
        {false, true, true, "Sadece VIP üyeleri alabileceği kitaplar ve Fotokopi için verilemez kitaplar göteriliyor"},
        {true, false, true, "Sadece VIP üyeleri alabileceği kitaplar ve Ödünç verilemez kitaplar göteriliyor"},
        {true, true, false, "Sadece Fotokopi ve Ödünç verilemez kitaplar göteriliyor"},
        {true, true, true, "Fotokopi ve Ödünç verilemez kitaplar ile VIP üyelerin alabileceği kitaplar göteriliyor"},
    };
    // The caption text is checked directly before any report is bound.
    for (const Durum& d : durumlar)
        EXPECT_EQ(raporlar::kitapListesiFiltreYazisi(d.o, d.f, d.v), QString::fromUtf8(d.yazi)) << d.o << d.f << d.v;

    // Type 0 needs only these fields for one row to bind.
    const auto kaynak = bellek({"id", "barkod", "adi", "yazari", "demirbas", "yayinevi", "dolap", "turu", "adet", "sayfa"},
                                 {{1, "1", "Simyacı", "Coelho", "D1", "Can", "R1", "Roman", 1, 100}});
    // All three boxes ticked, which should print the caption for all three.
    raporlar::KitapListesiGirdisi g{kaynak, 0, "Kitap Listesi", true, true, true};
    const QString metin = bas("rprKitapList", "rprKitapList_filtre", [&](rapor::Rapor& r) { raporlar::kitapListesiBagla(r, g); });
    iceriyor(metin, {"Fotokopi ve Ödünç verilemez kitaplar ile VIP üyelerin alabileceği kitaplar göteriliyor"});
    // The same boxes on another list type print no caption.
    g.listeTipi = 7;
    // The returned text is not needed. cizilen reads the report this call left in m_rapor.
    bas("rprKitapList", "rprKitapList_filtre7", [&](rapor::Rapor& r) { raporlar::kitapListesiBagla(r, g); });
    EXPECT_TRUE(cizilen("Label1").isEmpty());
}

TEST_F(ListeRaporu, TheLoanListsPrintTheShelfOrTheAuthorAndTheReadListNoDates) {
    // The fields of the loan lists, including the loan dates and the member's class, number and
    // name.
    const QStringList alanlar{"id", "barkod", "adi", "dolap", "yazari", "turu", "sayfa", "verilis", "gelecek",
                              "gecikme", "kodnum", "sinif", "numara", "isim"};
    const auto kaynak = bellek(alanlar, {{1, "1001", "Simyacı", "Raf-A", "Paulo Coelho", "Roman", 188,
                                            QDate(2024, 2, 1), QDate(2024, 2, 15), 29, "3", "5A", "101", "Ali Kaya"}});
    // Types 1 and 4 share the rprKitapList2 design and differ in column 2: the shelf for type 1,
    // the author for type 4.
    for (int tip : {1, 4}) {
        // Only the source, type and title are given. The input's remaining members keep their
        // defaults.
        raporlar::KitapListesiGirdisi g{kaynak, tip, tip == 1 ? "Geciken Kitaplar Listesi" : "İade Edilmeyen Kitaplar Listesi"};
        const QString metin = bas("rprKitapList2", QStringLiteral("rprKitapList2_%1").arg(tip),
                                  [&](rapor::Rapor& r) { raporlar::kitapListesi2Bagla(r, g); });
        EXPECT_EQ(cizilen("lblAlan2"), QStringList{tip == 1 ? "Dolap" : "Yazarı"});
        EXPECT_EQ(cizilen("txtAlan2"), QStringList{tip == 1 ? "Raf-A" : "Paulo Coelho"});
        // The loan dates print as dd.MM.yyyy: QDate(2024, 2, 1) gives 01.02.2024, and gecikme
        // prints as 29.
        iceriyor(metin, {g.baslik, "Veriliş Trh", "Geleceği Trh", "Sınıfı", "Üye No", "Üye Adı",
                         "01.02.2024", "15.02.2024", "29", "Ali Kaya", "Toplam 1 adet kayıt listelendi"});
        // The caption is wider than its column: it prints whole in a smaller size.
        EXPECT_EQ(cizilen("lblAlan10"), QStringList{"Gecikme(Gün)"});
        iceriyor(metin, {"Gecikme(Gün)"});
        EXPECT_GT(testdestek::kelimelerTamDenetle(*m_rapor, 1, m_kelimeler), 20);
        // A close picture of the header row around that caption.
        const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
        // The close picture is taken only for type 1, and only when an artifacts folder is set.
        if (tip == 1 && !klasor.isEmpty()) {
            // Stays an empty rectangle if no lblAlan10 is drawn on page 1.
            QRect kutu;
            for (const rapor::CizilenOge& o : m_rapor->sayfaIcerigi(1))
                if (o.ad == QLatin1String("lblAlan10")) kutu = o.kutu;
            // Converts twips to pixels at 300 dpi, with 1440 twips to the inch and integer
            // division. For example, 2500 twips gives 750000 / 1440 = 520 pixels.
            const auto px = [](int twip) { return QString::number(twip * 300 / 1440); };
            // The crop starts 2500 twips left of the caption and 150 above it. It spans 5000 twips
            // plus the caption's width and its height plus 600, which takes in the neighbouring
            // headers.
            testdestek::aracCalistir(QStringLiteral("pdftoppm"),
                                     {"-png", "-r", "300", "-f", "1", "-l", "1", "-singlefile", "-x", px(kutu.left() - 2500),
                                      "-y", px(kutu.top() - 150), "-W", px(5000 + kutu.width()), "-H", px(kutu.height() + 600),
                                      dosya(QStringLiteral("rprKitapList2_1.pdf")),
                                      QDir(klasor).filePath(QStringLiteral("rapor_sikisik_baslik"))});
        }
        // Unlike rprKitapList's count line, this one ends after the count.
        EXPECT_EQ(cizilen("lblKayit"), QStringList{"Toplam 1 adet kayıt listelendi"}) << "no date or time of its own";
    }
    // Type 2, the read list, uses its own design and binding.
    raporlar::KitapListesiGirdisi g{kaynak, 2, "Okunan Kitaplar Listesi"};
    const QString metin = bas("rprOkunmusKitap", "rprOkunmusKitap", [&](rapor::Rapor& r) { raporlar::okunmusKitaplarBagla(r, g); });
    iceriyor(metin, {"Okunan Kitaplar Listesi", "Barkod", "Sıra No", "Kitap Adı", "Türü", "Sayfa", "Yazarı", "188",
                     "Roman", "Paulo Coelho", "Ali Kaya"});
    // The same row's loan dates must not reach the read list.
    icermiyor(metin, {"01.02.2024", "15.02.2024"});
}

// --- The member lists -----------------------------------------------------------------------------------------

TEST_F(ListeRaporu, TheMemberListsDebtColumnDoesNotCarryOverAndTheTopReadersEndWithThePeriodLine) {
    // The fields of the member lists: identity, flags, end date, debt, contact details and reading
    // totals.
    const QStringList alanlar{"id", "numara", "ad", "soyadi", "sinif", "cinsiyet", "vipUye", "aktifUye", "blokeUye",
                              "bitisTar", "borcu", "telefon", "eposta", "adres", "kitapsay", "toplamsayfa"};
    const auto kaynak = bellek(alanlar, {{1, "101", "Ali", "Kaya", "5A", "Erkek", "Evet", "Açık", "Hayır",
                                            "31.12.2024", 12.5, "05321234567", "ali@okul.tr", "Ankara", 7, 1450}});
    // A title and an empty period line. donemSatiri is filled later, only for the top readers.
    raporlar::UyeListesiGirdisi g{kaynak, "Borçlu Üyeler (Kızlar) Listesi", QString()};
    // The kind passed to uyeListesiBagla picks what column 8 shows. For "Borçlu Üye" it is the
    // debt, and 12.5 prints with a decimal comma as 12,5.
    QString metin = bas("rprUyeList", "rprUyeList_borclu", [&](rapor::Rapor& r) { raporlar::uyeListesiBagla(r, "Borçlu Üye", g); });
    EXPECT_EQ(cizilen("lblAlan8"), QStringList{"Borcu"});
    EXPECT_EQ(cizilen("txtAlan8"), QStringList{"12,5"});
    iceriyor(metin, {"Borçlu Üyeler (Kızlar) Listesi", "101", "Ali", "Kaya", "Erkek", "5A", "Evet", "Açık", "Hayır"});
    // The member list prints in landscape.
    EXPECT_EQ(m_rapor->yon(), rapor::Yon::Yatay);

    // The same input under the "Üye" kind. Column 8 now shows the membership end date, so the debt
    // caption does not carry over.
    metin = bas("rprUyeList", "rprUyeList", [&](rapor::Rapor& r) { raporlar::uyeListesiBagla(r, "Üye", g); });
    EXPECT_EQ(cizilen("lblAlan8"), QStringList{"Üyelik Bitiş"});
    EXPECT_EQ(cizilen("txtAlan8"), QStringList{"31.12.2024"});
    EXPECT_GT(testdestek::yerleriDenetle(*m_rapor, 1, m_kelimeler), 15);

    // The "İletisim" kind binds the address design and prints the contact fields.
    metin = bas("rprUyeAdresList", "rprUyeAdresList", [&](rapor::Rapor& r) { raporlar::uyeListesiBagla(r, "İletisim", g); });
    iceriyor(metin, {"05321234567", "ali@okul.tr", "Ankara", "Telefon", "E-Posta", "Adres"});

    // The period line that ends the top readers list. It must print unchanged in lblBilgi.
    g.donemSatiri = QStringLiteral("01.09.2023-14.06.2024 Tarihleri Arasında En Çok Kitap okuyanlar Listesi");
    metin = bas("rprOkuma", "rprOkuma", [&](rapor::Rapor& r) { raporlar::uyeListesiBagla(r, "Okuyanlar", g); });
    EXPECT_EQ(cizilen("lblBilgi"), QStringList{g.donemSatiri});
    iceriyor(metin, {"Kitap", "Cinsiyeti", "1450", "31.12.2024"});
    EXPECT_EQ(cizilen("lblAlan7"), QStringList{"Sayfa Sayısı"}); // its box shows the first word only

    // An empty list prints its title and headers without a detail line.
    g.satirlar = bellek(alanlar, {});
    metin = bas("rprUyeList", "rprUyeList_bos", [&](rapor::Rapor& r) { raporlar::uyeListesiBagla(r, "Üye", g); });
    iceriyor(metin, {"Borçlu Üyeler (Kızlar) Listesi", "Numarası", "Üyelik Bitiş"});
    // With no rows, no detail box is drawn.
    EXPECT_TRUE(cizilen("txtAlan1").isEmpty());
}

TEST_F(ListeRaporu, AFieldTheRowsLackShowsTheErrorBoxThroughThePreview) {
    IstekciPencere* w = istekci(QStringLiteral("frmUyeliste"));
    // Parented to the window, so the grid goes when the window does.
    auto* grid = new QTableView(w);
    grid->setObjectName(QStringLiteral("gridListe"));
    grid->setProperty("Caption", QStringLiteral("Üye Listesi"));
    // A list without bitisTar.
    w->kontroller[QStringLiteral("adoAra")] = kayitlar(QStringLiteral("select id, numara, ad, soyadi, sinif from uye"));
    core::onizlemeIste(QStringLiteral("Üye"));
    // Exactly one message box is expected. Its text names Rapor001, and the preview is left
    // without a report.
    const auto kutular = m_ui->requests(platform::Ui::Kind::Message);
    ASSERT_EQ(kutular.size(), 1);
    EXPECT_TRUE(kutular.first().text.contains(QStringLiteral("Rapor001")));
    EXPECT_EQ(onizleme()->rapor(), nullptr);
}

// --- The grouped designs' titles -------------------------------------------------------------------------------

TEST_F(ListeRaporu, TheGroupedDesignsTakeTheirTitlesFromTheListWindowThatAsked) {
    // Two undeleted members in the same class, so the grouping query returns one group of two.
    calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, silindi) values ('101','Ali','Kaya','5A',false)"));
    calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, silindi) values ('102','Ayşe','Demir','5A',false)"));
    // The grouping data the member list prepares, left as it was found at the end.
    raporlar::DeSinifList& de = raporlar::deSinifList();
    struct Geri {
        raporlar::DeSinifList& de;
        // Closes the recordset before its connection, then restores the design's command text and
        // clears the connection string, so a later test finds it as the design left it.
        ~Geri() {
            if (de.rscmdUyeSQL().isOpen()) de.rscmdUyeSQL().close();
            if (de.cnnUye().isOpen()) de.cnnUye().close();
            de.setCmdUyeSQL(raporlar::DeSinifList::tasarimMetni());
            de.setCnnUyeConnectionString(QString());
        }
    } geri{de};
    // The connection string must be set before hazirla runs the queries.
    de.setCnnUyeConnectionString(core::baglantiCumlesi());
    // The parent query counts the members of each undeleted class, and the child query lists the
    // members. GrupIliskisi::Sinif relates the two by class.
    de.hazirla(raporlar::gruplamaMetni(
        QStringLiteral("SELECT DISTINCT (sinif) , Count(uye.sinif) AS Saysinif From uye Group By(sinif), uye.[silindi] "
                       "HAVING (uye.[silindi]=False  )"),
        QStringLiteral("select numara, ad, soyadi, 'Erkek' as cinsiyet, sinif, 'Evet' as vipUye, 'Evet' as aktifUye, "
                       "'Hayır' as blokeUye, bitis as bitisTar from uye where silindi=false order by numara"),
        raporlar::GrupIliskisi::Sinif));
    // The title of the grouped member design comes from this window's grid caption.
    IstekciPencere* uyeler = istekci(QStringLiteral("frmUyeliste"));
    auto* uyeGrid = new QTableView(uyeler);
    uyeGrid->setObjectName(QStringLiteral("gridListe"));
    uyeGrid->setProperty("Caption", QStringLiteral("Borçlu Üyeler (Kızlar) Listesi"));

    // Through the preview, as the member list asks for it.
    core::onizlemeIste(QStringLiteral("Grup Üye Listesi"));
    // A missing report stops the test here. Geri still restores the grouping object.
    ASSERT_NE(onizleme()->rapor(), nullptr);
    rapor::Rapor& r = *onizleme()->rapor();
    EXPECT_EQ(r.kontrol(QStringLiteral("lblBaslik")).metin, QStringLiteral("Borçlu Üyeler (Kızlar) Listesi"));
    EXPECT_EQ(r.kontrol(QStringLiteral("lblBilgi")).metin, QStringLiteral("Toplam Grup Mevcudu:"));
    const QString pdf = dosya("rprGrpUye.pdf");
    rapor::pdfYaz(r, pdf);
    resimYaz(pdf, "rprGrpUye");
    // Both grouped members and both words of the title must reach page 1.
    iceriyor(testdestek::pdfMetni(testdestek::pdfKelimeleri(pdf, 1)), {"Borçlu", "(Kızlar)", "Ali", "Ayşe"});
    // The whole grouped run must raise no message box.
    EXPECT_TRUE(m_ui->requests(platform::Ui::Kind::Message).isEmpty());

    // The book list's designs: its caption, and for the books-read list the date heading and one field hidden.
    IstekciPencere* kitaplar = istekci(QStringLiteral("frmKitapLst"));
    auto* kitapGrid = new QTableView(kitaplar);
    kitapGrid->setObjectName(QStringLiteral("gridListe"));
    kitapGrid->setProperty("Caption", QStringLiteral("Okunan Kitaplar"));
    auto* tip = new QComboBox(kitaplar);
    tip->setObjectName(QStringLiteral("cmbListtip"));
    tip->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    struct Durum {
        const char* tasarim;
        int listeTipi;
        const char* baslik;
        // For a nullptr label1, the design's own Label1 text is expected after preparation.
        const char* label1; // nullptr: the design's own
        // Whether Label3 and Text2 are expected hidden.
        bool gizli;
    };
    // Only rprGrpUyeKunyesi with list type 2 gets the date heading and hides Label3 and Text2. The
    // member card designs take a fixed title, and rprGrpKitapListOkunan takes the grid caption.
    const Durum durumlar[] = {
        {"rprGrpUyeKunyesi", 2, "Üye Künyesi(Okunan Kitaplar)", "Geldiği Tarih", true},
        {"rprGrpUyeKunyesiGeciken", 1, "Üye Künyesi(Okunan Kitaplar)", nullptr, false},
        {"rprGrpKitapListOkunan", 2, "Okunan Kitaplar", nullptr, false},
    };
    for (const Durum& d : durumlar) {
        // Set before the design is prepared, since preparation reads the combo's current index.
        tip->setCurrentIndex(d.listeTipi);
        auto tasarim = raporlar::yeniRapor(QString::fromUtf8(d.tasarim));
        // The design's own Label1 text is read before grupRaporunuHazirla, which may change it.
        const QString label1 = tasarim->kontrol(QStringLiteral("Label1")).metin;
        raporlar::grupRaporunuHazirla(*tasarim);
        EXPECT_EQ(tasarim->kontrol(QStringLiteral("lblBaslik")).metin, QString::fromUtf8(d.baslik)) << d.tasarim;
        EXPECT_EQ(tasarim->kontrol(QStringLiteral("Label1")).metin, d.label1 ? QString::fromUtf8(d.label1) : label1)
            << d.tasarim;
        for (const char* ad : {"Label3", "Text2"})
            EXPECT_EQ(tasarim->kontrol(QLatin1String(ad)).gorunur, !d.gizli) << d.tasarim << " " << ad;
    }

    // Without the list window the design keeps its own title.
    core::Pencereler::kaldir(QStringLiteral("frmKitapLst"));
    auto tasarim = raporlar::yeniRapor(QStringLiteral("rprGrpKitapList"));
    raporlar::grupRaporunuHazirla(*tasarim);
    EXPECT_EQ(tasarim->kontrol(QStringLiteral("lblBaslik")).metin, QStringLiteral("Kitap Listesi"));
}

// --- The annex cards of a list's current row ------------------------------------------------------------------

TEST_F(ListeRaporu, TheListCardsReadTheCurrentRowAgainAndCloseThePair) {
    // Ali has a null telephone, and Ayşe has one. The adres values are compared trimmed below.
    calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, telefon, adres, silindi) values ('101','Ali','Kaya','5A',null,'Ankara',false)"));
    calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, telefon, adres, silindi) values ('102','Ayşe','Demir','6B','0312','İzmir',false)"));
    // One book for the Ek5_2 card, read later by the current row's id.
    calistir(QStringLiteral("insert into kitap (barkod, adi, yazari, demirbas, silindi) values ('0042','Simyacı','Coelho','D-9',false)"));
    IstekciPencere* uyeler = istekci(QStringLiteral("frmUyeliste"));
    // Ordered by id, so the current row starts at Ali.
    auto liste = kayitlar(QStringLiteral("select id, numara from uye order by id"));
    uyeler->kontroller[QStringLiteral("adoAra")] = liste;

    // The current row is the first: a Null telephone prints the colon alone.
    core::onizlemeIste(QStringLiteral("Ek1_2"));
    ASSERT_NE(onizleme()->rapor(), nullptr);
    // Drops the fixture's report. The checks below read the preview's report instead.
    m_rapor.reset();
    rapor::Rapor& r = *onizleme()->rapor();
    // Reads a control's text inside Section2 of the preview's report.
    auto metin = [&](const char* ad) { return r.kontrol(QStringLiteral("Section2"), QLatin1String(ad)).metin; };
    EXPECT_EQ(metin("lblSoyad"), ":Kaya");
    EXPECT_EQ(metin("lblAdi"), ":Ali");
    // The null telephone leaves only the colon prefix.
    EXPECT_EQ(metin("lblTelefon"), ":");
    EXPECT_EQ(metin("lblAdres").trimmed(), ":Ankara"); // a char column reads back padded, as it prints
    EXPECT_EQ(r.sayfaSayisi(), 1) << "one card, whatever the number of rows";
    // The helper recordset must be closed once the card is built.
    EXPECT_FALSE(core::ortakRs2().isOpen());
    const QString pdf = dosya("Ek1_2.pdf");
    rapor::pdfYaz(r, pdf);
    resimYaz(pdf, "Ek1_2");

    // The second row, then gone from the table: the prefixes alone.
    liste->moveNext();
    core::onizlemeIste(QStringLiteral("Ek1_2"));
    EXPECT_EQ(onizleme()->rapor()->kontrol(QStringLiteral("lblTelefon")).metin.trimmed(), ":0312");
    // With the current row's member deleted, the lookup finds nothing, and every label keeps only
    // its prefix.
    calistir(QStringLiteral("delete from uye where id=2"));
    core::onizlemeIste(QStringLiteral("Ek1_2"));
    for (const char* ad : {"lblSoyad", "lblAdi", "lblSinif", "lblNumara", "lblTelefon", "lblAdres"})
        EXPECT_EQ(onizleme()->rapor()->kontrol(QLatin1String(ad)).metin, ":") << ad;
    EXPECT_FALSE(core::ortakRs2().isOpen());

    // A read that fails closes the pair too.
    IstekciPencere* kitaplar = istekci(QStringLiteral("frmKitapLst"));
    // The book list's adoAra holds id and barkod, and the card reads the other fields again by id.
    kitaplar->kontroller[QStringLiteral("adoAra")] = kayitlar(QStringLiteral("select id, barkod from kitap"));
    core::onizlemeIste(QStringLiteral("Ek5_2"));
    EXPECT_EQ(onizleme()->rapor()->kontrol(QStringLiteral("lblKitapNo")).metin, " Kitap No:0042");
    EXPECT_EQ(onizleme()->rapor()->kontrol(QStringLiteral("lblDNo")).metin, " Demirbaş No:D-9");
    EXPECT_EQ(onizleme()->rapor()->kontrol(QStringLiteral("lblYazar")).metin, " Yazarı:Coelho");
    // Dropping the table makes the card's read fail. The labels keep their prefixes, ortakRs2 must
    // still end closed, and no message box appears.
    calistir(QStringLiteral("drop table kitap"));
    core::onizlemeIste(QStringLiteral("Ek5_2"));
    EXPECT_EQ(onizleme()->rapor()->kontrol(QStringLiteral("lblAdi")).metin, " Kitap Adı:");
    EXPECT_FALSE(core::ortakRs2().isOpen());
    // Neither the missing row nor the failed read raised a message box.
    EXPECT_TRUE(m_ui->requests(platform::Ui::Kind::Message).isEmpty());
}

// --- The loan-history cards, the stock count, the transaction report --------------------------------------------

TEST_F(ListeRaporu, TheHistoryCardsTakeTheirHeaderValuesAndTheGridsCaptions) {
    // The book history source: one loan with the borrower's number, name, group, loan date and
    // lender.
    const auto kitap = bellek({"id", "barkod", "adi", "numara", "isim", "sinif", "verilis", "veren"},
                                {{1, "0042", "Simyacı", "101", "Ali Kaya", "Mavi", QDate(2024, 3, 1), "Ali Veli(ali)"}});
    // The book card input: rows, the barcode, title and author for the header, the period text,
    // and the five column captions.
    raporlar::KunyeGirdisi g{kitap, "0042", "Simyacı", "Paulo Coelho", "Tarih sınırlaması yok",
                             {"Numarası", "Adı Soyadı", "Grubu", "Veriliş T.", "Ödünç Veren"}};
    QString metin = bas("rprKitapKunye", "rprKitapKunye", [&](rapor::Rapor& r) { raporlar::kitapKunyesiBagla(r, g); });
    // The third caption passed lands in lblAlan3.
    EXPECT_EQ(cizilen("lblAlan3"), QStringList{"Grubu"});
    iceriyor(metin, {"0042", "Simyacı", "Paulo Coelho", "Tarih sınırlaması yok", "Mavi", "01.03.2024", "Ali Veli(ali)",
                     "Toplam 1 adet kayıt listelendi"});
    // The book card keeps the design's default orientation, while the member card below prints in
    // landscape.
    EXPECT_EQ(m_rapor->yon(), rapor::Yon::Varsayilan);
    EXPECT_GT(testdestek::yerleriDenetle(*m_rapor, 1, m_kelimeler), 10);

    // Here the loan date is already a string, so it prints as given.
    const auto uye = bellek({"barkod", "adi", "yazari", "turu", "sayfa", "verilis", "veren"},
                              {{"0042", "Simyacı", "Coelho", "Roman", 188, "01.03.2024", "Ali Veli(ali)"}});
    // The member card input: number, name, class and a period text, with seven column captions.
    raporlar::KunyeGirdisi u{uye, "101", "Ali Kaya", "5A", "05 Mart 2024 Salı",
                             {"Barkod", "Kitap Adı", "Yazarı", "Türü", "Sayfa", "Veriliş T.", "Ödünç Veren"}};
    metin = bas("rprKunyeUye", "rprKunyeUye", [&](rapor::Rapor& r) { raporlar::uyeKunyesiBagla(r, u); });
    iceriyor(metin, {"Sınıfı/Grubu", "101", "Ali Kaya", "5A", "05 Mart 2024 Salı", "Türü", "188", "Toplam 1 adet"});
    EXPECT_EQ(m_rapor->yon(), rapor::Yon::Yatay);
}

TEST_F(ListeRaporu, TheStockCountPrintsTheTwoYesNoFormats) {
    // Three rows of the same book whose odunc and sayimlistesi values are true, false and null.
    const auto kaynak = bellek({"kitap.id", "kodlist.id", "barkod", "adi", "yazari", "turu", "dolap", "kodnum", "odunc", "sayimlistesi"},
                                 {{1, 1, "0042", "Simyacı", "Coelho", "Roman", "R1", "1", true, true},
                                  {1, 2, "0042", "Simyacı", "Coelho", "Roman", "R1", "2", false, false},
                                  {1, 3, "0042", "Simyacı", "Coelho", "Roman", "R1", "3", QVariant(), QVariant()}});
    // The columns start empty and are filled below as caption and field pairs.
    raporlar::SayimGirdisi g{kaynak, "Kontrol Listesi", {}};
    const char* const basliklar[] = {"Barkod", "Kitap Adı", "Yazarı", "Türü", "Dolap", "Sıra", "Durum", "Mevcut"};
    const char* const alanlar[] = {"barkod", "adi", "yazari", "turu", "dolap", "kodnum", "odunc", "sayimlistesi"};
    // Eight pairs, in page order, from the two arrays above.
    for (int i = 0; i < 8; ++i) g.sutunlar.append({QString::fromUtf8(basliklar[i]), QLatin1String(alanlar[i])});
    const QString metin = bas("rprSayimDokum", "rprSayimDokum", [&](rapor::Rapor& r) { raporlar::sayimDokumBagla(r, g); });
    // Row by row, odunc prints true as Ödünç, false as Kütüphanede and null as ----.
    EXPECT_EQ(cizilen("txtAlan6"), (QStringList{"Ödünç", "Kütüphanede", "----"}));
    // sayimlistesi uses the other format: Evet, Hayır and ---- for null.
    EXPECT_EQ(cizilen("txtAlan8"), (QStringList{"Evet", "Hayır", "----"}));
    EXPECT_EQ(cizilen("lblAlan8"), QStringList{"Mevcut"});
    iceriyor(metin, {"Kontrol Listesi", "Barkod", "Durum", "Toplam 3 adet kayıt listelendi"});
    EXPECT_GT(testdestek::yerleriDenetle(*m_rapor, 1, m_kelimeler), 20);
}

TEST_F(ListeRaporu, TheTransactionReportByListTypeAndEmpty) {
    // The transaction fields. yazari and dolap are in the rows but must not print.
    const QStringList alanlar{"id", "barkod", "kodnum", "adi", "yazari", "dolap", "gelecek", "numara", "isim", "tarih", "userisim"};
    const auto kaynak = bellek(alanlar, {{1, "0042", "3", "Simyacı", "Coelho", "R1", QDate(2024, 3, 29), "101", "Ali Kaya",
                                            QDate(2024, 3, 15), "Ali Veli(ali)"}});
    // Type 0 is the loan list and type 1 the return list. The title and the two date and user
    // captions change with the type.
    for (int tip : {0, 1}) {
        raporlar::IslemRaporuGirdisi g{kaynak, tip, tip ? "İade Tarihi" : "Veriliş Tarihi",
                                       tip ? "Geri Alan Kullanıcı" : "Veren Kullanıcı"};
        const QString metin = bas("rprRaporlar", QStringLiteral("rprRaporlar_%1").arg(tip),
                                  [&](rapor::Rapor& r) { raporlar::islemRaporuBagla(r, g); });
        EXPECT_EQ(cizilen("lblBaslik"), QStringList{tip ? "Teslim Alınan Kitap Listesi" : "Ödünç Kitaplar Listesi"});
        // The captions passed as baslik9 and baslik10 print in lblAlan7 and lblAlan8.
        EXPECT_EQ(cizilen("lblAlan7"), QStringList{g.baslik9});
        EXPECT_EQ(cizilen("lblAlan8"), QStringList{g.baslik10});
        iceriyor(metin, {"0042", "Simyacı", "29.03.2024", "101", "Ali Kaya", "15.03.2024", "Ali Veli(ali)",
                         "Toplam 1 adet kayıt listelendi"});
        // The author and the cabinet stay off the page even though the rows carry them.
        icermiyor(metin, {"Coelho", "R1"});
        EXPECT_GT(testdestek::yerleriDenetle(*m_rapor, 1, m_kelimeler), 15);
    }
    // An empty source with the same fields, for the loan type.
    raporlar::IslemRaporuGirdisi bos{bellek(alanlar, {}), 0, "Veriliş Tarihi", "Veren Kullanıcı"};
    const QString metin = bas("rprRaporlar", "rprRaporlar_bos", [&](rapor::Rapor& r) { raporlar::islemRaporuBagla(r, bos); });
    // The empty report still prints its title, its headers and a count of 0.
    iceriyor(metin, {"Ödünç Kitaplar Listesi", "Barkod", "Toplam 0 adet kayıt listelendi"});
    // No detail line is drawn with no rows.
    EXPECT_TRUE(cizilen("txtAlan1").isEmpty());
}

} // namespace
