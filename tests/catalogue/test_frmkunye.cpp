// The loan-history card of a book driven headless: numbers typed as a librarian types or scans them, the finder's
// push by id, the period, the sort, the callers it returns to, the export read back and the print request.
#include "catalogue/frmkunye.h"
#include "catalogue/kitappencereleri.h"
#include "catalogue/kunyesorgusu.h"
#include "core/oturum.h"
#include "core/raporkaynagi.h"
#include "katalogortami.h"
#include "onizlemeyerine.h"
#include "platform/excel/excelokuyucu.h"
#include "platform/ui/uikaydedici.h"
#include "support/sorguplani.h"
#include "widgets/ekrangoruntusu.h"
#include "widgets/excelyaz.h"
#include "widgets/uyariseridi.h"
#include "widgets/zamansecici.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using katalogtest::KatalogOrtami;
using platform::Ui;
using platform::UiKaydedici;

namespace {

const QString kAyarlar = QStringLiteral("Tarvex\\Rorovuvav\\Settings");

// Each test starts from a fresh fixture with two members and one title, "Sefiller", whose two
// copies carry four returned loans on 1, 10, 20 and 21 March 2024. Every period and row count
// asserted below is traced from those four dates.
class KunyeTest : public KatalogOrtami {
protected:
    // Registers the book windows before any card is fetched by name. It grants every right so the
    // print and Excel actions start visible. Exports go to a folder inside the test home, so a
    // test can check whether a file was written there.
    void SetUp() override {
        KatalogOrtami::SetUp();
        katalog::kitapPencereleriniKaydet();
        core::kullaniciYetki.fill(true);
        widgets::setExcelKlasoru(m_home.filePath(QStringLiteral("Belgeler")));
        m_ali = uyeEkle(QStringLiteral("101"), QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("5-A"));
        m_zeynep = uyeEkle(QStringLiteral("205"), QStringLiteral("Zeynep"), QStringLiteral("Ak"), QStringLiteral("6-B"));
        m_sefiller = kitapEkle(QStringLiteral("0000000000001"), QStringLiteral("Sefiller"));
        calistir(QStringLiteral("update kitap set yazari='Victor Hugo' where id=?"), {m_sefiller});
        const int k1 = kopyaEkle(m_sefiller, QStringLiteral("1"));
        const int k2 = kopyaEkle(m_sefiller, QStringLiteral("2"));
        oduncEkle(k1, m_ali, QDate(2024, 3, 1), QStringLiteral("Ayşe Yılmaz (ayse)"));
        oduncEkle(k2, m_zeynep, QDate(2024, 3, 10), QStringLiteral("Mehmet Öz (mehmet)"));
        oduncEkle(k1, m_zeynep, QDate(2024, 3, 20), QStringLiteral("Ayşe Yılmaz (ayse)"));
        oduncEkle(k2, m_ali, QDate(2024, 3, 21), QStringLiteral("İlker Şen (ilker)"));
    }
    // Clears the export folder and the rights so the next test does not inherit them.
    void TearDown() override {
        widgets::setExcelKlasoru(QString());
        core::kullaniciYetki = {};
        KatalogOrtami::TearDown();
    }

    // Adds a live member and returns the largest member id as that member's id.
    int uyeEkle(const QString& numara, const QString& ad, const QString& soyadi, const QString& sinif) {
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, silindi) values (?, ?, ?, ?, false)"),
                 {numara, ad, soyadi, sinif});
        return tek(QStringLiteral("select max(id) from uye")).toInt();
    }
    // Stores a returned loan, due 15 days after issue. A loan issued on 1 March is due on 16
    // March.
    void oduncEkle(int kopya, int uye, const QDate& verilis, const QString& veren) {
        calistir(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, veren) values (?, ?, ?, "
                                "?, true, ?)"),
                 {kopya, uye, verilis, verilis.addDays(15), veren});
    }

    // Fetches the card through the window registry filled in SetUp, under the name the other
    // windows use to reach it.
    frmKunye* kart() { return core::Pencereler::pencere<frmKunye>(QStringLiteral("frmKunye")); }
    // Opens the card as the main window does.
    frmKunye* ac() {
        // The caller name is set before show, because closing the card returns to the window of
        // that name. The test waits until the card is active so that the key clicks below reach
        // its text box.
        frmKunye* w = kart();
        w->setProperty("frmName", QStringLiteral("frmMain"));
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    // The period of kind 4 from a to b.
    static void donem(frmKunye* w, const QDate& a, const QDate& b) {
        // Both bounds are set before zamanAyarla runs. With automatic listing on, this call lists
        // the card again, as the period test shows.
        w->zaman()->alt()->setDate(a);
        w->zaman()->ust()->setDate(b);
        w->zaman()->zamanAyarla(4);
    }
    // F5 in the number box is the listing key, so this drives the card as typing a number and
    // pressing F5 would.
    static void goster(frmKunye* w, const QString& metin) {
        w->findChild<QLineEdit*>(QStringLiteral("txtAra"))->setText(metin);
        QTest::keyClick(w->findChild<QLineEdit*>(QStringLiteral("txtAra")), Qt::Key_F5);
    }
    static QLineEdit* kutu(frmKunye* w) { return w->findChild<QLineEdit*>(QStringLiteral("txtAra")); }
    // Counts the model's rows, so an empty result reads as 0 rather than as a missing grid.
    static int satirSayisi(frmKunye* w) { return w->findChild<QTableView*>(QStringLiteral("gridListe"))->model()->rowCount(); }
    static QString hucre(frmKunye* w, int r, int c) {
        return w->findChild<QTableView*>(QStringLiteral("gridListe"))->model()->index(r, c).data().toString();
    }
    static QString bilgi(frmKunye* w) { return w->findChild<QLabel*>(QStringLiteral("lblBilgi"))->text(); }
    static QAction* eylem(frmKunye* w, const char* ad) {
        return w->findChild<QToolBar*>(QStringLiteral("toolform"))->findChild<QAction*>(QString::fromLatin1(ad));
    }

    int m_ali = 0;
    int m_zeynep = 0;
    int m_sefiller = 0;
};

TEST(KunyeNumarasi, TypedAndScannedEntries) {
    // Each case gives the input, whether the barcode reader option is on, and the expected
    // 13-digit number.
    struct Durum {
        const char* giris;
        bool okuyucu;
        const char* numara; // nullptr: no stored number
    };
    // Typed and short inputs are trimmed and left-padded with zeros to 13 digits. With the reader
    // on, the long scans shown lose their last character before padding. For example,
    // "8690000000174" becomes "869000000017" and then "0869000000017". The 12-digit "869000000017"
    // becomes "86900000001" and then "0086900000001". Fourteen characters give no number in either
    // mode.
    const Durum durumlar[] = {
        {"17", false, "0000000000017"},
        {" 17 ", false, "0000000000017"},
        {"17", true, "0000000000017"},
        {"0000000000017", true, "0000000000001"}, // a scanned code: its check digit is dropped
        {"8690000000174", true, "0869000000017"},
        {"869000000017", true, "0086900000001"},
        {"0000000000001", false, "0000000000001"},
        {"12345678901234", false, nullptr},
        {"12345678901234", true, nullptr},
    };
    for (const Durum& d : durumlar) {
        const auto n = katalog::kunye::kitapNumarasi(QString::fromLatin1(d.giris), d.okuyucu);
        if (!d.numara) {
            EXPECT_FALSE(n.has_value()) << d.giris;
        } else {
            ASSERT_TRUE(n.has_value()) << d.giris;
            EXPECT_EQ(*n, QString::fromLatin1(d.numara)) << d.giris << (d.okuyucu ? " reader" : "");
        }
    }
}

// Checks the same card under both settings of the reader option, which is read again at each
// listing.
TEST_F(KunyeTest, NumberRulesWithTheReaderOffAndOn) {
    frmKunye* w = ac();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tarvex Rorovuvav[Kitap İnceleme]"));
    donem(w, QDate(2024, 1, 1), QDate(2024, 12, 31));
    UiKaydedici ui;
    // "1" is padded to "0000000000001" in the box, and the whole-year period lists all four loans.
    goster(w, QStringLiteral("1"));
    EXPECT_EQ(kutu(w)->text(), QStringLiteral("0000000000001"));
    EXPECT_EQ(satirSayisi(w), 4);
    EXPECT_EQ(w->gridBasligi(), QStringLiteral("Kitap Künyesi: Sefiller"));
    EXPECT_EQ(w->property("k_yazar").toString(), QStringLiteral("Victor Hugo"));

    // Turning the reader option on mid-test takes effect at the next F5. The scanned
    // "0000000000017" loses its check digit and opens book 1 again. The short "1" is still only
    // padded.
    m_ayarlar.isaretler.insert(QStringLiteral("chkBarkodKitap"), true);
    goster(w, QStringLiteral("0000000000017"));
    EXPECT_EQ(kutu(w)->text(), QStringLiteral("0000000000001"));
    EXPECT_EQ(satirSayisi(w), 4);
    goster(w, QStringLiteral("1"));
    EXPECT_EQ(satirSayisi(w), 4);
    // No message appears in any of the three listings above.
    EXPECT_EQ(ui.count(), 0);

    // Fourteen characters are no book number.
    for (bool okuyucu : {true, false}) {
        m_ayarlar.isaretler.insert(QStringLiteral("chkBarkodKitap"), okuyucu);
        ui.clear();
        // A failed lookup shows one information box. It empties the grid and shows a zero count,
        // but it leaves the previous book's properties in place.
        goster(w, QStringLiteral("00000000000001"));
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().title, QStringLiteral("Bul"));
        EXPECT_EQ(ui.last().text, QStringLiteral("Aradığınız Kitap Bulunamadı"));
        EXPECT_EQ(ui.last().icon, Ui::Icon::Information);
        EXPECT_EQ(satirSayisi(w), 0);
        EXPECT_EQ(bilgi(w), QStringLiteral(" 0 defa okundu"));
        EXPECT_EQ(w->property("k_adi").toString(), QStringLiteral("Sefiller")) << "kept from the last book";
    }
}

// A deleted title found by number shows its caption but no loans. The finder's push by id lists
// them. When a number is shared, the live title wins.
TEST_F(KunyeTest, DeletedBooksByNumberAndByTheFinder) {
    const int eski = kitapEkle(QStringLiteral("0000000000002"), QStringLiteral("Eski Kitap"));
    oduncEkle(kopyaEkle(eski, QStringLiteral("1")), m_ali, QDate(2024, 3, 15), QStringLiteral("Ayşe Yılmaz (ayse)"));
    calistir(QStringLiteral("update kitap set silindi=true where id=?"), {eski});
    // One number on a deleted title and on the live title that took it over.
    const int silik = kitapEkle(QStringLiteral("0000000000003"), QStringLiteral("Silik Kitap"));
    oduncEkle(kopyaEkle(silik, QStringLiteral("1")), m_ali, QDate(2024, 3, 15), QStringLiteral("Ayşe Yılmaz (ayse)"));
    calistir(QStringLiteral("update kitap set silindi=true where id=?"), {silik});
    const int canli = kitapEkle(QStringLiteral("0000000000003"), QStringLiteral("Canlı Kitap"));
    oduncEkle(kopyaEkle(canli, QStringLiteral("1")), m_zeynep, QDate(2024, 3, 15), QStringLiteral("Mehmet Öz (mehmet)"));

    frmKunye* w = ac();
    donem(w, QDate(2024, 1, 1), QDate(2024, 12, 31));
    UiKaydedici ui;
    // Looking up by number names the deleted title, yet lists none of its loans.
    goster(w, QStringLiteral("2"));
    EXPECT_EQ(w->gridBasligi(), QStringLiteral("Kitap Künyesi: Eski Kitap"));
    EXPECT_EQ(satirSayisi(w), 0);
    // The finder pushes the title by its id: its loans are listed.
    kutu(w)->setProperty("Tag", QString::number(eski));
    w->idileAraYaz(true);
    kutu(w)->setText(QStringLiteral("0000000000002"));
    w->btnGoster_Click();
    EXPECT_EQ(satirSayisi(w), 1);
    // Id mode lasts for one listing only, so the next typed number is looked up by number again.
    EXPECT_FALSE(w->IdileAra);

    // Both the deleted "Silik Kitap" and the live "Canlı Kitap" hold number 3. The card shows the
    // live title, and its single row carries Zeynep's number 205 in column 3.
    goster(w, QStringLiteral("3"));
    EXPECT_EQ(w->gridBasligi(), QStringLiteral("Kitap Künyesi: Canlı Kitap"));
    EXPECT_EQ(w->property("k_adi").toString(), QStringLiteral("Canlı Kitap"));
    ASSERT_EQ(satirSayisi(w), 1);
    EXPECT_EQ(hucre(w, 0, 3), QStringLiteral("205"));
    EXPECT_EQ(ui.count(), 0);
}

TEST_F(KunyeTest, PeriodBoundsCountLineAndHeaderClicks) {
    // The setting is written before the card opens, so it is in force from the first period
    // change.
    core::regSayiYaz(core::Hive::CurrentUser, kAyarlar, QStringLiteral("Auto List"), 1);
    frmKunye* w = ac();
    goster(w, QStringLiteral("1"));
    // 10–20 March includes both end days, so the loans of 10 and 20 March match. The 1 March and
    // 21 March loans fall outside.
    donem(w, QDate(2024, 3, 10), QDate(2024, 3, 20)); // lists again: automatic listing is on
    ASSERT_EQ(satirSayisi(w), 2);
    EXPECT_EQ(bilgi(w), QStringLiteral(" 2 defa okundu"));
    // Compared as a set, since this test does not fix the row order at this point.
    const QSet<QString> gunler{hucre(w, 0, 6), hucre(w, 1, 6)};
    EXPECT_EQ(gunler, (QSet<QString>{QStringLiteral("10.03.2024"), QStringLiteral("20.03.2024")}));
    EXPECT_EQ(hucre(w, 0, 4), QStringLiteral("Zeynep Ak"));

    // Loans only before the period: no rows, the caption still names the book.
    donem(w, QDate(2024, 4, 1), QDate(2024, 4, 30));
    EXPECT_EQ(satirSayisi(w), 0);
    EXPECT_EQ(bilgi(w), QStringLiteral(" 0 defa okundu"));
    EXPECT_EQ(w->gridBasligi(), QStringLiteral("Kitap Künyesi: Sefiller"));

    donem(w, QDate(2024, 1, 1), QDate(2024, 12, 31));
    auto* baslik = w->findChild<QTableView*>(QStringLiteral("gridListe"))->horizontalHeader();
    auto* artan = w->findChild<QRadioButton*>(QStringLiteral("optOlcut(0)"));
    // Column 6 holds the issue date. The first click sorts ascending, putting 1 March first. A
    // second click on the same column flips to descending, putting 21 March first.
    Q_EMIT baslik->sectionClicked(6);
    EXPECT_TRUE(artan->isChecked());
    EXPECT_EQ(hucre(w, 0, 6), QStringLiteral("01.03.2024"));
    Q_EMIT baslik->sectionClicked(6);
    EXPECT_FALSE(artan->isChecked());
    EXPECT_EQ(hucre(w, 0, 6), QStringLiteral("21.03.2024"));
    // Another column keeps the direction.
    Q_EMIT baslik->sectionClicked(7);
    EXPECT_FALSE(artan->isChecked());
    EXPECT_EQ(hucre(w, 0, 7), QStringLiteral("Mehmet Öz (mehmet)"));
    EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("cmbAlan"))->currentIndex(), 4);
    EXPECT_EQ(w->findChild<QTableView*>(QStringLiteral("gridListe"))->model()->headerData(5, Qt::Horizontal).toString(),
              QStringLiteral("Grubu"));
    // Saves an image of the card in its final state.
    ekranGoruntusuKaydet(*w, QStringLiteral("frmKunye"));
}

TEST_F(KunyeTest, RightsHidePrintAndExcel) {
    // Rights are removed before opening, so the card is built without them.
    core::kullaniciYetki.fill(false);
    frmKunye* w = ac();
    goster(w, QStringLiteral("1"));
    EXPECT_FALSE(eylem(w, "yazdir")->isVisible());
    EXPECT_FALSE(eylem(w, "excel")->isVisible());
    UiKaydedici ui;
    // With the actions hidden, F7 and Ctrl+P give no message and write no file.
    QTest::keyClick(kutu(w), Qt::Key_F7);
    QTest::keyClick(kutu(w), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(ui.count(), 0);
    EXPECT_TRUE(QDir(widgets::excelKlasoru()).entryList(QDir::Files).isEmpty());
}

TEST_F(KunyeTest, StripWhenOpenedEmptyWithAutoListNotWhenACallerChoseTheBook) {
    // Automatic listing is on and no number is given, so the opened card blinks a strip asking for
    // the barcode. The first listing stops it.
    core::regSayiYaz(core::Hive::CurrentUser, kAyarlar, QStringLiteral("Auto List"), 1);
    frmKunye* w = ac();
    EXPECT_TRUE(w->tarVexErr()->yanipSoniyor());
    EXPECT_EQ(w->tarVexErr()->mesaj()->text(), QStringLiteral("Kitabın Barkod Numarasını Giriniz"));
    goster(w, QStringLiteral("1"));
    EXPECT_FALSE(w->tarVexErr()->yanipSoniyor());
    w->done(QDialog::Rejected);

    // As the book search and the book lists open it: number, show command, then show.
    frmKunye* k = kart();
    kutu(k)->setText(QStringLiteral("0000000000001"));
    k->btnGoster_Click();
    k->setProperty("frmName", QStringLiteral("frmKitapLst"));
    k->show();
    EXPECT_FALSE(k->tarVexErr()->yanipSoniyor());
    EXPECT_EQ(k->gridBasligi(), QStringLiteral("Kitap Künyesi: Sefiller"));
}

TEST_F(KunyeTest, ClosingShowsTheCaller) {
    // Registers plain widgets under the caller names so their visibility can be checked.
    for (const char* ad : {"frmMain", "frmKitapLst"})
        core::Pencereler::kaydet(QString::fromLatin1(ad), [] { return new QWidget; });
    for (const char* ad : {"frmMain", "frmKitapLst", "frmKitapAra"}) {
        QWidget* cagiran = core::Pencereler::pencere(QString::fromLatin1(ad));
        cagiran->hide();
        frmKunye* w = kart();
        w->setProperty("frmName", QString::fromLatin1(ad));
        w->show();
        // Escape hides the card and shows the window named in frmName. The name stays set
        // afterwards.
        QTest::keyClick(kutu(w), Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible()) << ad;
        EXPECT_TRUE(cagiran->isVisible()) << ad;
        EXPECT_EQ(w->frmName, QString::fromLatin1(ad)) << "kept for the next opening";
        cagiran->hide();
    }
}

TEST_F(KunyeTest, ExcelReadBackAndPrinting) {
    // The widget registered as "frmRapor" records the report names the card asks for.
    auto* onizleme = new OnizlemeYerine;
    core::Pencereler::kaydet(QStringLiteral("frmRapor"), [onizleme] { return onizleme; });
    frmKunye* w = ac();
    UiKaydedici ui;
    // Printing with no rows shows an error and sends no request.
    QTest::keyClick(kutu(w), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().text, QStringLiteral("Yazdırılacak Kayıt Yok"));
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    EXPECT_TRUE(onizleme->istenenler.isEmpty());

    // 1–10 March matches the loans of 1 March (Ali) and 10 March (Zeynep), giving two rows.
    donem(w, QDate(2024, 3, 1), QDate(2024, 3, 10));
    goster(w, QStringLiteral("1"));
    ASSERT_EQ(satirSayisi(w), 2);
    ui.clear();
    QTest::keyClick(kutu(w), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(onizleme->istenenler, QStringList{QStringLiteral("Kitap Künyesi")});
    // What the preview reads of the card.
    auto satirlar = core::RaporKaynagi::kayitKumesi(QStringLiteral("frmKunye"), QStringLiteral("adoAra"));
    ASSERT_NE(satirlar, nullptr);
    EXPECT_EQ(satirlar->recordCount(), 2);
    for (const char* alan : {"numara", "isim", "sinif", "verilis", "veren"})
        EXPECT_TRUE(satirlar->hasField(QString::fromLatin1(alan))) << alan;
    EXPECT_EQ(w->property("k_barkod").toString(), QStringLiteral("0000000000001"));
    EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("Label2"))->text().isEmpty());

    // F7 writes the workbook and asks to open it. The request's target is the file path read back
    // below.
    QTest::keyClick(kutu(w), Qt::Key_F7);
    ASSERT_EQ(ui.count(), 1);
    ASSERT_EQ(ui.last().kind, Ui::Kind::OpenDocument);
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(ui.last().target)) << r.hata().toStdString();
    ASSERT_TRUE(r.sayfaSec(1));
    // Sheet 1 has four rows: a title row with the book's name and number, a header row, then one
    // row per loan. Ali's 1 March loan comes before Zeynep's 10 March loan, whose lender sits in
    // column 6.
    ASSERT_EQ(r.satirSayisi(), 4);
    EXPECT_EQ(r.metin(1, 1), QStringLiteral("Kitap Künyesi: Sefiller(0000000000001)"));
    const QStringList basliklar{"Sıra No", "Numarası", "Adı Soyadı", "Grubu", "Veriliş T.", "Ödünç Veren"};
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(r.metin(2, s), basliklar.at(s - 1));
    EXPECT_EQ(r.metin(3, 2), QStringLiteral("101"));
    EXPECT_EQ(r.metin(3, 3), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(r.metin(3, 4), QStringLiteral("5-A"));
    EXPECT_EQ(r.metin(4, 6), QStringLiteral("Mehmet Öz (mehmet)"));
}

// For both id mode and number mode, the plan must read none of the four tables by a full scan, and
// it must reach the loans through an index that starts with the copy id.
TEST_F(KunyeTest, LoanQueryReadsTheLoansByIndex) {
    for (bool idIle : {false, true}) {
        const auto s = katalog::kunye::oduncSorgusu(idIle, QVariant(), QDate(2024, 1, 1), QDate(2024, 12, 31), 1, true);
        const QString hepsi = testdestek::sorguPlani(s.sql);
        EXPECT_FALSE(hepsi.contains(QRegularExpression(QStringLiteral("SCAN (TABLE )?(odunc|kitap|kodlist|uye)\\b"))))
            << hepsi.toStdString();
        // Either index of the loans that leads with the copy.
        EXPECT_TRUE(hepsi.contains(QRegularExpression(QStringLiteral("odunc USING (COVERING )?INDEX \\w+ \\(kodlistId=\\?"))))
            << hepsi.toStdString();
    }
}

} // namespace
