/*
 * Tests kitapListeNumarasi and uyeListeNumarasi, which turn typed or scanned numbers into
 * 13-character list numbers. It also tests IsListesi, a table whose row 0 is the caption row and
 * whose data rows start at 1. ListePenceresi sets up a book list with a warning strip, a frameBar
 * and search queries. IsListesiTesti gives each test a database through TestOrtami and inserts
 * books with kitap. The tests cover adding and toggling rows by barcode, ticking, confirmed
 * removal and its signal, and re-reading rows. They also cover basket and class loads that run
 * through the frame and stop on Esc, the grid's layout, and a second column arrangement with
 * moving rows.
 */
#include "ekrangoruntusu.h"
#include "support/testortami.h"
#include "platform/ui/uikaydedici.h"
#include "widgets/framebar.h"
#include "widgets/islistesi.h"
#include "widgets/listenumarasi.h"
#include "widgets/uyariseridi.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using platform::Ui;
using widgets::IsListesi;
using widgets::IsSonucu;

TEST(ListeNumarasi, BookNumberByReaderOptionAndSource) {
    // Each case gives the box text, the reader option and the source, then the expected number and
    // the box text after the call.
    struct Durum {
        const char* kutu;
        bool okuyucu, bulformu;
        const char* numara;
        const char* kutuSonra;
    };
    const Durum durumlar[] = {
        // An EAN-13 scan: "0" and its first 12 digits; a 12-character text loses its last character.
        {"8690000001234", true, false, "0869000000123", "8690000001234"},
        {"869000000123", true, false, "0086900000012", "869000000123"},
        // Shorter: the number itself, the box showing it completed to EAN-13.
        {"123", true, false, "0000000000123", "0000000001236"},
        {"00123", true, false, "0000000000123", "0000000001236"},
        // Without the option, and for numbers the finder or the basket pushes, only the zeros in front.
        {"123", false, false, "0000000000123", "123"},
        {"8690000001234", false, false, "8690000001234", "8690000001234"},
        {"8690000001234", true, true, "8690000001234", "8690000001234"},
        {"0000000000123", true, true, "0000000000123", "0000000000123"},
        {"42", true, true, "0000000000042", "42"},
    };
    for (const Durum& d : durumlar) {
        QString kutu = QString::fromLatin1(d.kutu);
        EXPECT_EQ(widgets::kitapListeNumarasi(kutu, d.okuyucu, d.bulformu), QString::fromLatin1(d.numara))
            << d.kutu << " okuyucu " << d.okuyucu << " bulformu " << d.bulformu;
        // kutu is passed by reference and may be rewritten. For "123" with the reader it becomes
        // "000000000123" plus the EAN-13 check digit: 1×3 + 2×1 + 3×3 = 14, and 20 − 14 = 6.
        EXPECT_EQ(kutu, QString::fromLatin1(d.kutuSonra)) << d.kutu;
    }
}

// With the reader the last character is dropped before padding to 13. So "122" becomes "12" and
// then "0000000000012", and "2000000001225" becomes "200000000122" and then "0200000000122".
TEST(ListeNumarasi, MemberNumberDropsTheCheckDigitWithTheReader) {
    EXPECT_EQ(widgets::uyeListeNumarasi(QStringLiteral("122"), false), "0000000000122");
    EXPECT_EQ(widgets::uyeListeNumarasi(QStringLiteral("122"), true), "0000000000012");
    EXPECT_EQ(widgets::uyeListeNumarasi(QStringLiteral("2000000001225"), true), "0200000000122");
}

namespace {

// A window carrying a book work list as the bulk book window sets it up.
struct ListePenceresi {
    QWidget w;
    IsListesi* liste;
    widgets::frameBar* cerceve;
    widgets::uyariSeridi* serit;

    ListePenceresi() {
        auto* duzen = new QVBoxLayout(&w);
        serit = new widgets::uyariSeridi(&w, QStringLiteral("lblUyari"), QStringLiteral("Timer1"), 500,
                                         QStringLiteral("Girdiğiniz barkoda numarasına uygun kitap bulunamadı"));
        liste = new IsListesi(&w);
        duzen->addWidget(serit);
        duzen->addWidget(liste);
        cerceve = new widgets::frameBar(&w);
        using T = IsListesi::SutunTuru;
        // Each column entry gives a caption, a width, a third number, an optional value source and
        // a type. hucre indexes columns by their place in this list, so the "Vip" entry, whose
        // third number is 10, is read as column 5.
        liste->grid({{QString(), 1, 0, IsListesi::alan(QStringLiteral("id")), T::Id},
                     {QStringLiteral("Seç"), 500, 1, {}, T::Isaret},
                     {QStringLiteral("Barkod"), 1600, 2, IsListesi::alan(QStringLiteral("barkod"))},
                     {QStringLiteral("Adı"), 3100, 3, IsListesi::alan(QStringLiteral("adi"))},
                     {QStringLiteral("Yazarı"), 1800, 4, IsListesi::alan(QStringLiteral("yazari"))},
                     {QStringLiteral("Vip"), 500, 10,
                      IsListesi::evetHayir(QStringLiteral("vip"), QStringLiteral("Evet"), QStringLiteral("Hayır"))}});
        // anahtarBul looks rows up by this column, the barcode here.
        liste->setAnahtarSutunu(liste->sira(2));
        // The first query finds books by barcode, skips deleted ones and orders by id. The second
        // ends with "in ", ready for an id list.
        liste->setArama(QStringLiteral("select * from kitap where silindi=false and barkod=? order by id"),
                        QStringLiteral("select * from kitap where id in "));
        liste->setUyariSeridi(serit);
        liste->setFrameBar(cerceve);
        // The load-error test finds this code followed by "Yukle" in the error text.
        liste->setHataKodu(QStringLiteral("Deneme"));
        w.resize(700, 400);
        w.show();
    }

    // The add of the book window: the number toggles, else its book is looked up.
    IsListesi::EklemeSonucu ekle(const QString& numara) { return liste->ekleVeyaCikar({numara}, {numara}); }
    // Collects the barcode column of every data row, from 1 to satirSayisi.
    QStringList barkodlar() const {
        QStringList l;
        for (int r = 1; r <= liste->satirSayisi(); ++r)
            l << liste->hucre(r, 2);
        return l;
    }
};

class IsListesiTesti : public ::testing::Test, protected testdestek::TestOrtami {
protected:
    // A fatal failure in ortamKur stops the test before its body runs.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ortamKur()); }
    void TearDown() override { ortamKaldir(); }

    // Inserts a book and returns max(id) as its id. vip is always false, and isaretli takes the
    // sepette flag, which the basket query selects on.
    static int kitap(const QString& barkod, const QString& adi, bool silindi = false, bool sepette = false,
                     const QVariant& yazari = QVariant()) {
        calistir(QStringLiteral("insert into kitap (barkod, adi, yazari, silindi, isaretli, vip) "
                                "values (?,?,?,?,?,false)"),
                 {barkod, adi, yazari, silindi, sepette});
        return tek(QStringLiteral("select max(id) from kitap")).toInt();
    }
};

} // namespace

TEST_F(IsListesiTesti, SecondAddTakesTheRowOutAndMissesBlinkTheStrip) {
    const int a = kitap(QStringLiteral("0000000000001"), QStringLiteral("Çalıkuşu"));
    kitap(QStringLiteral("0000000000002"), QStringLiteral("İnce Memed"));
    kitap(QStringLiteral("0000000000003"), QStringLiteral("Silinmiş"), true);
    ListePenceresi p;

    EXPECT_EQ(p.ekle(QStringLiteral("0000000000001")), IsListesi::EklemeSonucu::Eklendi);
    EXPECT_EQ(p.ekle(QStringLiteral("0000000000002")), IsListesi::EklemeSonucu::Eklendi);
    // Rows counts the caption row as well, so 2 data rows give 3.
    ASSERT_EQ(p.liste->satirSayisi(), 2);
    EXPECT_EQ(p.liste->Rows(), 3);
    EXPECT_EQ(p.liste->id(1), QString::number(a));
    EXPECT_EQ(p.liste->hucre(1, 3), "Çalıkuşu");
    EXPECT_EQ(p.liste->hucre(1, 4), "") << "a Null author is an empty cell";
    EXPECT_EQ(p.liste->hucre(1, 5), "Hayır");
    EXPECT_EQ(p.liste->hucre(0, 2), "Barkod");
    // A newly added row is ticked and becomes the current row, so after two adds the current row
    // is 2.
    EXPECT_TRUE(p.liste->isaretliMi(1));
    EXPECT_EQ(p.liste->gecerliSatir(), 2);

    // A deleted book and an unknown number blink the strip; a later add stops it.
    EXPECT_EQ(p.ekle(QStringLiteral("0000000000003")), IsListesi::EklemeSonucu::Bulunamadi);
    EXPECT_TRUE(p.serit->yanipSoniyor());
    EXPECT_EQ(p.serit->mesaj()->text(), "Girdiğiniz barkoda numarasına uygun kitap bulunamadı");
    // Adding a number that is already listed removes its row instead.
    EXPECT_EQ(p.ekle(QStringLiteral("0000000000001")), IsListesi::EklemeSonucu::Cikarildi);
    EXPECT_FALSE(p.serit->yanipSoniyor());
    EXPECT_EQ(p.barkodlar(), QStringList{QStringLiteral("0000000000002")});
    // The hashes follow the removal: the remaining row is found, the removed one added afresh at the end.
    EXPECT_EQ(p.liste->anahtarBul({QStringLiteral("0000000000002")}), 1);
    // idBul and anahtarBul return 0 when nothing matches.
    EXPECT_EQ(p.liste->idBul(QString::number(a)), 0);
    EXPECT_EQ(p.ekle(QStringLiteral("0000000000001")), IsListesi::EklemeSonucu::Eklendi);
    EXPECT_EQ(p.barkodlar(), (QStringList{QStringLiteral("0000000000002"), QStringLiteral("0000000000001")}));
    // Taking out the only row leaves the caption row alone.
    p.liste->cikar(1);
    p.liste->cikar(1);
    EXPECT_EQ(p.liste->Rows(), 1);
    EXPECT_EQ(p.liste->anahtarBul({QStringLiteral("0000000000001")}), 0);
}

TEST_F(IsListesiTesti, TwoBooksSharingANumberListTheFirstOneAndCaseDoesNotMatter) {
    // The two barcodes differ only in letter case. The search query orders by id, so the book
    // inserted first, with the lower id, is listed.
    const int ilk = kitap(QStringLiteral("00000000000AB"), QStringLiteral("Birinci"));
    kitap(QStringLiteral("00000000000ab"), QStringLiteral("İkinci"));
    ListePenceresi p;
    EXPECT_EQ(p.ekle(QStringLiteral("00000000000ab")), IsListesi::EklemeSonucu::Eklendi);
    ASSERT_EQ(p.liste->satirSayisi(), 1);
    EXPECT_EQ(p.liste->id(1), QString::number(ilk));
    EXPECT_EQ(p.liste->hucre(1, 3), "Birinci");
}

TEST_F(IsListesiTesti, TicksRemovalsAndTheRowsListenersHearOf) {
    for (int i = 1; i <= 5; ++i)
        kitap(QString::number(i).rightJustified(13, u'0'), QStringLiteral("Kitap %1").arg(i));
    ListePenceresi p;
    for (int i = 1; i <= 5; ++i)
        p.ekle(QString::number(i).rightJustified(13, u'0'));
    // Records the row number sent with each cikariliyor signal.
    QSignalSpy cikan(p.liste, &IsListesi::cikariliyor);

    // Space flips the current row, a press on any cell flips its row.
    p.liste->setFocus();
    p.liste->setGecerliSatir(2);
    QTest::keyClick(p.liste, Qt::Key_Space);
    EXPECT_FALSE(p.liste->isaretliMi(2));
    // Model rows are one below grid rows because grid row 0 is the caption, so model row 2 is grid
    // row 3.
    const QRect hucre = p.liste->visualRect(p.liste->model()->index(2, 3));
    QTest::mouseClick(p.liste->viewport(), Qt::LeftButton, {}, hucre.center());
    EXPECT_FALSE(p.liste->isaretliMi(3));
    // With IsaretHucresi only a press on the tick column flips a row, and column 3 is not that
    // column.
    p.liste->setTiklama(IsListesi::Tiklama::IsaretHucresi);
    QTest::mouseClick(p.liste->viewport(), Qt::LeftButton, {}, hucre.center());
    EXPECT_FALSE(p.liste->isaretliMi(3)) << "a press off the tick cell leaves it";
    // Of 5 rows, rows 2 and 3 are unticked, leaving 3.
    EXPECT_EQ(p.liste->isaretliSayisi(), 3);

    {
        // No: nothing goes. Yes: the ticked rows go, adjacent ones too.
        platform::UiKaydedici ui;
        // Answers are used in order: No for the seciliCikar call, then Yes for the confirmation
        // that the Delete key brings up.
        ui.answerButton(Ui::No).answerButton(Ui::Yes);
        p.liste->seciliCikar();
        EXPECT_EQ(p.liste->satirSayisi(), 5);
        QTest::keyClick(p.liste, Qt::Key_Delete);
        ASSERT_EQ(ui.count(), 2);
        EXPECT_EQ(ui.last().title, "Sil");
        EXPECT_EQ(ui.last().text, "Seçilen tüm satırlar silinecek.Devam etmek istiyormusunuz?");
        EXPECT_EQ(ui.last().icon, Ui::Icon::Critical);
    }
    EXPECT_EQ(p.barkodlar(), (QStringList{QStringLiteral("0000000000002"), QStringLiteral("0000000000003")}));
    // Each removed row was named by its number at the moment it went (rows 1, 4 and 5 become 1, 3, 3).
    ASSERT_EQ(cikan.count(), 3);
    EXPECT_EQ(cikan.at(0).at(0).toInt(), 1);
    EXPECT_EQ(cikan.at(1).at(0).toInt(), 3);
    EXPECT_EQ(cikan.at(2).at(0).toInt(), 3);
    EXPECT_EQ(p.liste->anahtarBul({QStringLiteral("0000000000003")}), 2);

    // tumu / kaldir, and the ticked ids.
    p.liste->tumu();
    EXPECT_EQ(p.liste->isaretliIdler().size(), 2);
    p.liste->kaldir();
    EXPECT_TRUE(p.liste->isaretliIdler().isEmpty());
    {
        platform::UiKaydedici ui;
        ui.answerButton(Ui::Yes);
        p.liste->seciliCikar(); // nothing ticked: nothing changes
        EXPECT_EQ(p.liste->satirSayisi(), 2);
        p.liste->tumu();
        ui.answerButton(Ui::Yes);
        p.liste->seciliCikar(); // everything ticked: the caption row alone
        EXPECT_EQ(p.liste->Rows(), 1);
        p.liste->tumu(); // an empty list is left alone
        EXPECT_EQ(p.liste->Rows(), 1);
    }
}

TEST_F(IsListesiTesti, ListeYenileRewritesTheRowsOfTheIdsAndTicksThem) {
    const int a = kitap(QStringLiteral("0000000000001"), QStringLiteral("Eski"));
    const int b = kitap(QStringLiteral("0000000000002"), QStringLiteral("Diğer"));
    ListePenceresi p;
    p.ekle(QStringLiteral("0000000000001"));
    p.ekle(QStringLiteral("0000000000002"));
    p.liste->kaldir();
    // The update has no where clause, so every book gets the new name and is marked deleted.
    calistir(QStringLiteral("update kitap set adi='Yeni', yazari='Yazar', silindi=true"));
    // Only the row of a is re-read and ticked, even though its book is now deleted. The row of b
    // keeps its old name and stays unticked after kaldir.
    p.liste->listeYenile({a});
    EXPECT_EQ(p.liste->hucre(1, 3), "Yeni") << "a deleted book is re-read as well";
    EXPECT_TRUE(p.liste->isaretliMi(1));
    EXPECT_EQ(p.liste->hucre(2, 3), "Diğer");
    EXPECT_FALSE(p.liste->isaretliMi(2));
    EXPECT_EQ(p.liste->idBul(QString::number(b)), 2);
}

TEST_F(IsListesiTesti, BasketLoadStoppedByEscKeepsTheRowsAdded) {
    for (int i = 1; i <= 8; ++i)
        kitap(QString::number(i).rightJustified(13, u'0'), QStringLiteral("Kitap %1").arg(i), false, true);
    ListePenceresi p;
    // Records 1 to 4 are handled in turn. Record 1 is added, record 2 is already listed and so is
    // removed, and records 3 and 4 are added. Esc during the fourth stops the load, leaving 1, 3
    // and 4.
    p.ekle(QStringLiteral("0000000000002")); // listed before: the basket takes it out
    QList<bool> anahtar;
    QStringList metinler;
    int eklenen = 0;
    const IsSonucu sonuc = p.liste->sepetYukle(
        QStringLiteral("select barkod,adi from kitap where isaretli=true and silindi=false"),
        [&](const IsListesi::YukKaydi& k) {
            p.ekle(k.numara);
            // Only Esc acts meanwhile: the tick keys of the grid and clicks do nothing.
            QTest::keyClick(p.liste, Qt::Key_Space);
            if (++eklenen == 4) QTest::keyClick(p.liste, Qt::Key_Escape);
        },
        [&](const IsListesi::YukKaydi& k) { return k.numara + u'-' + k.isim; },
        [&](bool aktif) { anahtar << aktif; });
    EXPECT_EQ(sonuc, IsSonucu::Durduruldu);
    EXPECT_EQ(anahtar, (QList<bool>{false, true}));
    EXPECT_FALSE(p.cerceve->isVisible());
    EXPECT_EQ(p.barkodlar(),
              (QStringList{QStringLiteral("0000000000001"), QStringLiteral("0000000000003"),
                           QStringLiteral("0000000000004")}));
    for (int r = 1; r <= 3; ++r)
        EXPECT_TRUE(p.liste->isaretliMi(r)) << r;
    // The info label keeps the text of the last record handled, record 4.
    EXPECT_EQ(p.cerceve->lblInfoBar()->text(), "0000000000004-Kitap 4");
    // The basket marks are left as they were.
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kitap where isaretli=true")).toInt(), 8);
}

TEST_F(IsListesiTesti, EmptyBasketAndADatabaseErrorInALoad) {
    ListePenceresi p;
    platform::UiKaydedici ui;
    auto ekle = [&](const IsListesi::YukKaydi& k) { p.ekle(k.numara); };
    auto metin = [](const IsListesi::YukKaydi& k) { return k.numara; };
    const QString sepet = QStringLiteral("select barkod,adi from kitap where isaretli=true and silindi=false");
    // An empty basket ends as Bitti after an information message; the hook here is an empty
    // std::function.
    EXPECT_EQ(p.liste->sepetYukle(sepet, ekle, metin, {}), IsSonucu::Bitti);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().text, "İşlem Sepeti Boş");
    EXPECT_EQ(ui.last().icon, Ui::Icon::Information);

    for (int i = 1; i <= 5; ++i)
        kitap(QString::number(i).rightJustified(13, u'0'), QStringLiteral("Kitap %1").arg(i), false, true);
    ui.clear();
    int n = 0;
    const IsSonucu sonuc = p.liste->sepetYukle(
        sepet,
        [&](const IsListesi::YukKaydi& k) {
            // Dropping the table during the third record makes that record's lookup fail. Only the
            // first two rows are listed, and the load ends as Hata with an error dialog.
            if (++n == 3) calistir(QStringLiteral("drop table kitap"));
            p.ekle(k.numara);
        },
        metin, {});
    EXPECT_EQ(sonuc, IsSonucu::Hata);
    EXPECT_EQ(p.liste->satirSayisi(), 2);
    EXPECT_FALSE(p.cerceve->isVisible());
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, "Hata");
    // The error text carries "Deneme", the code set by setHataKodu, followed by "Yukle".
    EXPECT_TRUE(ui.last().text.contains(QStringLiteral("DenemeYukle")));
}

TEST_F(IsListesiTesti, ClassLoadAsksWithTheCountAndStopsAtEsc) {
    for (int i = 1; i <= 4; ++i)
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, silindi, arsiv) values (?,?,?,?,false,?)"),
                 {QString::number(i), QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad"), QStringLiteral("5-A"),
                  i == 4});
    ListePenceresi p;
    platform::UiKaydedici ui;
    QStringList eklenen;
    auto ekle = [&](const IsListesi::YukKaydi& k) {
        eklenen << k.numara;
        if (eklenen.size() == 2) QTest::keyClick(p.liste, Qt::Key_Escape);
    };
    // An empty class name gives Hata after a prompt.
    EXPECT_EQ(p.liste->sinifYukle(QString(), nullptr, ekle, 0), IsSonucu::Hata);
    EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Lütfen önce bir ")));
    EXPECT_EQ(p.liste->sinifYukle(QStringLiteral("9-Z"), nullptr, ekle, 0), IsSonucu::Hata);
    EXPECT_EQ(ui.last().text, "Seçtiğiniz sınıfta kayıtlı üye yok");
    ui.answerButton(Ui::No);
    // Class matching ignores letter case here ("5-a") and, below, a trailing space ("5-A "). A No
    // to the count question returns Durduruldu with nothing loaded.
    EXPECT_EQ(p.liste->sinifYukle(QStringLiteral("5-a"), nullptr, ekle, 0), IsSonucu::Durduruldu);
    EXPECT_EQ(ui.last().text, "Seçtiğiniz Sınıfta   3 adet üye mevcut.\r\nKayıtların listeye yüklenmesi "
                              "bilgisayarınızın hızına ve kayıt sayısına göre değişiklik gösterebilir\r\nDevam Etmek "
                              "istiyormusunuz?");
    EXPECT_EQ(ui.last().icon, Ui::Icon::Warning);
    EXPECT_TRUE(eklenen.isEmpty());
    ui.answerButton(Ui::Yes);
    EXPECT_EQ(p.liste->sinifYukle(QStringLiteral("5-A "), nullptr, ekle, 0), IsSonucu::Durduruldu);
    // The load stops after the record in which Esc came, the second.
    EXPECT_EQ(eklenen, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // The info label shows the second member's number, name and surname.
    EXPECT_EQ(p.cerceve->lblInfoBar()->text(), "2-Ad2 Soyad");
}

TEST_F(IsListesiTesti, TheGridAsAUserSeesIt) {
    kitap(QStringLiteral("0000000000001"), QStringLiteral("Öğretmenin Şiir Defteri"), false, false,
          QStringLiteral("İsmet Özgür"));
    kitap(QStringLiteral("0000000000002"), QStringLiteral("Ünlü Çocuklar"));
    ListePenceresi p;
    p.ekle(QStringLiteral("0000000000001"));
    p.ekle(QStringLiteral("0000000000002"));
    // Row 2 is unticked before the screenshot, so both tick states appear in it.
    p.liste->isaretCevir(2);
    EXPECT_TRUE(p.liste->isColumnHidden(0));
    // Widths are divided by 15 in integer arithmetic: 1600 / 15 = 106 pixels.
    EXPECT_EQ(p.liste->columnWidth(2), 1600 / 15);
    ekranGoruntusuKaydet(p.w, QStringLiteral("islistesi"));
}

TEST_F(IsListesiTesti, ATickColumnElsewhereARemoveCellAndMovingRows) {
    // The label list's arrangement: the tick late in the row, a "Sil" cell after it, rows added by hand.
    QWidget w;
    auto* liste = new IsListesi(&w);
    using T = IsListesi::SutunTuru;
    // This list has no value sources; rows come from satirEkle, with one string per column.
    liste->grid({{QString(), 1, 0, {}, T::Id},
                 {QStringLiteral("Barkod"), 1600, 1, {}},
                 {QStringLiteral("Seç"), 450, 8, {}, T::Isaret},
                 {QStringLiteral("Sil"), 450, 9, {}, T::Sil}});
    liste->setAnahtarSutunu(liste->sira(1));
    liste->setTiklama(IsListesi::Tiklama::IsaretHucresi);
    w.resize(300, 200);
    w.show();
    // isaretSutunu gives the tick entry's place in the list, 2, not its third number, 8.
    EXPECT_EQ(liste->isaretSutunu(), 2);
    for (const char* kod : {"A", "B", "C"})
        liste->satirEkle({QStringLiteral("-1"), QString::fromLatin1(kod), QString(), QStringLiteral("Sil")});
    // Row 3 ("C") gets the data value 7. The current row is already 3, the last row added, and new
    // rows are ticked.
    liste->setSatirVerisi(3, 7);
    EXPECT_EQ(liste->gecerliSatir(), 3);
    EXPECT_TRUE(liste->isaretliMi(3));
    // All three rows carry id "-1", and idBul returns the first of them, row 1.
    EXPECT_EQ(liste->idBul(QStringLiteral("-1")), 1);

    // Row 1 cannot move up, so tasi returns false. Moving row 3 up swaps it with row 2, and the
    // data value, the current row and the key lookup follow the row, so "B" is now found at row 3.
    EXPECT_FALSE(liste->tasi(1, -1));
    EXPECT_TRUE(liste->tasi(3, -1));
    EXPECT_EQ(liste->hucre(2, 1), "C");
    EXPECT_EQ(liste->satirVerisi(2), 7);
    EXPECT_EQ(liste->gecerliSatir(), 2);
    EXPECT_EQ(liste->anahtarBul({QStringLiteral("B")}), 3);

    platform::UiKaydedici ui;
    // Model row 0 is grid row 1 ("A"). A press on its Sil cell removes it with no dialog, and "C"
    // and "B" move up to rows 1 and 2.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(0, 3)).center());
    EXPECT_EQ(ui.count(), 0);
    ASSERT_EQ(liste->satirSayisi(), 2);
    EXPECT_EQ(liste->hucre(1, 1), "C");
    EXPECT_EQ(liste->anahtarBul({QStringLiteral("B")}), 2);
}
