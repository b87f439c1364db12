// The list side of the identity-card designer: adding with its messages and the not-found strip, class and
// basket loads, the quantity dialog, row moves, keys, the quick range and the Excel export.
#include "core/kalicilik.h"
#include "kartortami.h"
#include "platform/excel/excelokuyucu.h"
#include "reports/frmrapor.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"
#include "widgets/uyariseridi.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using platform::Ui;

namespace {

class ListeTest : public karttest::KartOrtami {
protected:
    // Puts the number into the number box and calls the add handler directly, so every add in
    // these tests takes the button's path; the quantity box is left as it is, so a test that needs
    // another quantity sets it first.
    static void ekle(frmUyeKimlik* w, const char* numara) {
        w->txtBarkod()->setText(QString::fromUtf8(numara));
        w->btnEkle_Click();
    }
    // Collects, in order, the text of every Message-kind request the UI double recorded; the tests
    // compare whole lists, so one extra or missing message fails them.
    QStringList mesajlar() const {
        QStringList l;
        for (const Ui::Request& r : m_ui->requests(Ui::Kind::Message))
            l << r.text;
        return l;
    }
    // The full warning for a member number that breaks the barcode rule, shared by the adding and
    // class-load tests so both check the exact wording and its CRLF breaks.
    static const QString uzun;
};

const QString ListeTest::uzun = QStringLiteral(
    "Girmiş olduğunuz Üye Numarası barkod yapısına uygun değildir.\r\nBarkod yapısına uygun olması için en fazla 10 "
    "karakterden oluşan sayısal ifadeden oluşması gerekir.\r\nLütfen Üye Kayıtları bölümünden Üye Numarası kaydını "
    "düzenleyiniz");

TEST_F(ListeTest, AddingShowsItsMessagesTheStripAndTheTotalsLine) {
    uye(QStringLiteral("123"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
    frmUyeKimlik* w = tasarimci();
    // "999" is no member: the strip blinks, no message is recorded and the box keeps the text so
    // it can be corrected.
    ekle(w, "999");
    EXPECT_TRUE(w->lblUyari()->yanipSoniyor());
    EXPECT_EQ(w->txtBarkod()->text(), QStringLiteral("999"));
    // The zero-padded 13-character form of 123 finds member 123, stops the strip and empties the
    // box; adding "123" again raises that row's quantity instead of adding a row, so one row holds
    // 2 cards.
    ekle(w, "0000000000123");
    EXPECT_FALSE(w->lblUyari()->yanipSoniyor());
    EXPECT_EQ(w->txtBarkod()->text(), QString());
    ekle(w, "123");
    EXPECT_EQ(w->listeVerisi().satirSayisi(), 1);
    EXPECT_EQ(w->lblInfo()->text(), QStringLiteral("Toplam 2 Adet Kimlik Kartı 1 sayfada yazdırılacak"));
    // Three refusals in turn: an empty number, a negative quantity and an 11-digit number; each
    // gives one message, and the last one's title and icon are checked below.
    ekle(w, "");
    w->txtMiktar()->setText(QStringLiteral("-3"));
    ekle(w, "123");
    w->txtMiktar()->setText(QStringLiteral("1"));
    ekle(w, "12345678901");
    EXPECT_EQ(mesajlar(), (QStringList{QStringLiteral("Lütfen üye numarasını giriniz"),
                                       QStringLiteral("Lütfen yazdırılacak miktarı giriniz"), uzun}));
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Tarvex Rorovuvav Zelta"));
    EXPECT_EQ(m_ui->last().icon, Ui::Icon::Warning);

    // The record finder's receiver 8 adds through the same routine and runs the totals step.
    core::KayitAlici* alici = w;
    QString n = QStringLiteral("123");
    // Member 123 is already listed, so the quantity goes from 2 to 3 and the totals line follows.
    alici->listeyeekle(n);
    EXPECT_EQ(w->lblInfo()->text(), QStringLiteral("Toplam 3 Adet Kimlik Kartı 1 sayfada yazdırılacak"));

    // Enter in the number box adds.
    w->activateWindow();
    w->txtBarkod()->setFocus();
    w->txtBarkod()->setText(QStringLiteral("123"));
    QTest::keyClick(w->txtBarkod(), Qt::Key_Return);
    EXPECT_EQ(w->listeVerisi().satir(1).miktar, 4);
}

TEST_F(ListeTest, AClassLoadChecksEachMemberAndABasketLoadIsNotRefusedByTheNumberBox) {
    // Five members; the one made with the first trailing flag set is left out of the class count
    // of 3, and only those with the second flag set (6, 8, 9) are candidates for the basket.
    uye(QStringLiteral("5"), QStringLiteral("Ayşe"), QStringLiteral("Kara"), QStringLiteral("7-C"));
    uye(QStringLiteral("123456789012"), QStringLiteral("Uzun"), QStringLiteral("Numara"), QStringLiteral("7-C"));
    uye(QStringLiteral("6"), QStringLiteral("Ömer"), QStringLiteral("Şen"), QStringLiteral("7-C"), false, true);
    uye(QStringLiteral("8"), QStringLiteral("Arşiv"), QStringLiteral("Li"), QStringLiteral("7-C"), true, true);
    uye(QStringLiteral("9"), QStringLiteral("Sepet"), QStringLiteral("Te"), QStringLiteral("8-A"), false, true);
    frmUyeKimlik* w = tasarimci();
    // The grid hears of a load's rows once, as one block, and sees the same rows as the list.
    QAbstractItemModel* model = w->liste()->model();
    // The tester fails the test at once if the model breaks Qt's model rules while rows arrive.
    QAbstractItemModelTester denetci(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy eklenenler(model, &QAbstractItemModel::rowsInserted);
    // Two classes exist, 7-C and 8-A, so the combo lists each once.
    EXPECT_EQ(w->cmbSinif()->count(), 2);
    w->tabEkle()->setCurrentIndex(1);
    w->btnEkle_Click();
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Lütfen önce bir Grup seçiniz"));
    w->cmbSinif()->setCurrentIndex(w->cmbSinif()->findText(QStringLiteral("7-C")));
    // Yes is queued for the confirmation question that the class load asks before loading.
    m_ui->answerButton(Ui::Yes);
    m_ui->clear();
    w->btnEkle_Click();
    ASSERT_GE(m_ui->count(), 2);
    EXPECT_EQ(m_ui->requests().first().text,
              QStringLiteral("Seçtiğiniz Sınıfta   3 adet üye mevcut.\r\nKayıtların listeye yüklenmesi bilgisayarınızın "
                             "hızına ve kayıt sayısına göre değişiklik gösterebilir\r\nDevam Etmek istiyormusunuz?"));
    // The question itself is recorded as the first Message-kind request, hence mid(1); the
    // 12-digit member is refused with the long warning and the other two still load.
    EXPECT_EQ(mesajlar().mid(1), QStringList{uzun}) << "the 12-digit member is refused once, the load goes on";
    EXPECT_EQ(w->listeVerisi().satirSayisi(), 2);
    EXPECT_TRUE(w->frameBar()->isHidden());
    // rowsInserted arrives once, with first row 0 and last row 1, covering both loaded rows.
    ASSERT_EQ(eklenenler.count(), 1);
    EXPECT_EQ(eklenenler.at(0).at(1).toInt(), 0);
    EXPECT_EQ(eklenenler.at(0).at(2).toInt(), 1);
    EXPECT_EQ(model->rowCount(), 2);
    // The model is 0-based while listeVerisi is 1-based: model row 1 is list row 2; column sira(2)
    // holds the first name.
    EXPECT_EQ(model->index(1, uyekartlari::UyeKartListesi::sira(2)).data().toString(), QStringLiteral("Ömer"));

    // A long number left in the number box refuses nobody in a basket load.
    w->tabEkle()->setCurrentIndex(0);
    w->txtBarkod()->setText(QStringLiteral("12345678901"));
    m_ui->clear();
    // Member 6 is already listed and only has its quantity raised to 2, member 8 is not added, and
    // member 9 becomes row 3; total 1 + 2 + 1 = 4.
    w->SepetYukle();
    EXPECT_EQ(m_ui->count(), 0);
    EXPECT_EQ(w->listeVerisi().satirSayisi(), 3);
    EXPECT_EQ(w->listeVerisi().satir(2).miktar, 2) << "Ömer was listed by the class: raised";
    EXPECT_EQ(w->baskimiktar(), 4);
    EXPECT_EQ(eklenenler.count(), 2) << "the basket's one new row";
    EXPECT_EQ(model->rowCount(), 3);
    // Column sira(5) shows the quantity, so the raised row reads "2".
    EXPECT_EQ(model->index(1, uyekartlari::UyeKartListesi::sira(5)).data().toString(), QStringLiteral("2"));
    EXPECT_EQ(model->index(2, uyekartlari::UyeKartListesi::sira(2)).data().toString(), QStringLiteral("Sepet"));

    core::KayitAlici* alici = w;
    // With no member marked, the basket load finds nothing and gives an information message
    // instead of loading.
    calistir(QStringLiteral("update uye set isaretli=false"));
    alici->SepetYukle();
    EXPECT_EQ(m_ui->last().text, QStringLiteral("İşlem Sepeti Boş"));
    EXPECT_EQ(m_ui->last().icon, Ui::Icon::Information);
}

TEST_F(ListeTest, TheQuantityDialogTicksRemovalAndRowMoves) {
    uye(QStringLiteral("1"), QStringLiteral("Bir"), QStringLiteral("A"));
    uye(QStringLiteral("2"), QStringLiteral("İki"), QStringLiteral("B"));
    frmUyeKimlik* w = tasarimci();
    ekle(w, "1");
    ekle(w, "2");
    auto* model = w->liste()->model();
    w->liste()->setCurrentIndex(model->index(0, uyekartlari::UyeKartListesi::sira(2)));
    // Each answer is refused (decimal comma, trailing letter, zero, empty) and the quantity stays
    // 1.
    for (const char* cevap : {"2,5", "3a", "0", ""}) {
        m_ui->answerText(QString::fromLatin1(cevap));
        w->miktarDegistir();
        EXPECT_EQ(w->listeVerisi().satir(1).miktar, 1) << cevap;
    }
    // Cancelling changes nothing; then "4" replaces the quantity, giving a total of 4 + 1 = 5.
    m_ui->answerCancel();
    w->miktarDegistir();
    m_ui->answerText(QStringLiteral("4"));
    w->miktarDegistir();
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Miktar Değiştir"));
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Yeni Miktarı Giriniz"));
    EXPECT_EQ(w->listeVerisi().satir(1).miktar, 4);
    EXPECT_EQ(w->baskimiktar(), 5);
    // On the tick column the dialog does not open.
    const int sorular = m_ui->count();
    // Column sira(7) is the tick column.
    w->liste()->setCurrentIndex(model->index(0, uyekartlari::UyeKartListesi::sira(7)));
    w->miktarDegistir();
    EXPECT_EQ(m_ui->count(), sorular);

    // Ctrl+Down moves the row down; at the last row nothing moves.
    w->activateWindow();
    w->liste()->setFocus();
    // Ctrl+Down swaps rows 1 and 2, and the current row follows the moved row to 2; the next
    // Ctrl+Down is at the last row and does nothing.
    QTest::keyClick(w->liste(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(w->listeVerisi().satir(2).ad, QStringLiteral("Bir"));
    EXPECT_EQ(w->gecerliSatir(), 2);
    QTest::keyClick(w->liste(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(w->listeVerisi().satir(2).ad, QStringLiteral("Bir"));
    QTest::keyClick(w->liste(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(w->listeVerisi().satir(1).ad, QStringLiteral("Bir"));

    // Unticking row 1 (quantity 4) leaves only İki's 1 card counted; F11 brings the total back to
    // 5.
    w->hucreTiklandi(1, uyekartlari::UyeKartListesi::sira(7));
    EXPECT_EQ(w->baskimiktar(), 1);
    QTest::keyClick(w->liste(), Qt::Key_F11);
    EXPECT_EQ(w->baskimiktar(), 5);
    // A click in column sira(8) removes that row: İki goes, leaving Bir's 4 cards.
    w->hucreTiklandi(2, uyekartlari::UyeKartListesi::sira(8));
    EXPECT_EQ(w->listeVerisi().satirSayisi(), 1);
    EXPECT_EQ(w->baskimiktar(), 4);
    QTest::keyClick(w->liste(), Qt::Key_Delete);
    EXPECT_EQ(w->listeVerisi().satirSayisi(), 0);
    // The totals line still reports one page when no cards are left.
    EXPECT_EQ(w->lblInfo()->text(), QStringLiteral("Toplam 0 Adet Kimlik Kartı 1 sayfada yazdırılacak"));

    // Ctrl+B, Ctrl+S, Ctrl+Y; F9 opens the settings preview; the print preview of an empty list warns.
    QTest::keyClick(w->liste(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(w->chkBos()->isChecked());
    QTest::keyClick(w->liste(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w->tabEkle()->currentIndex(), 1);
    QTest::keyClick(w->liste(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w->tabEkle()->currentIndex(), 0);
    w->bar_ButtonClick(QStringLiteral("barkod"));
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Listede Kayıt Mevcut Değil."));
    QTest::keyClick(w->liste(), Qt::Key_F9);
    // The preview window is looked up by class name among open windows.
    auto* onizleme = qobject_cast<frmRapor*>(core::Pencereler::varsa(QStringLiteral("frmRapor")));
    ASSERT_NE(onizleme, nullptr);
    EXPECT_EQ(onizleme->frmTip, QStringLiteral("KimlikAyarOnizle"));
}

TEST_F(ListeTest, TheQuickRangeProposesTheNextNumberRefusesBadRangesAndEndsAtTheLargestNumber) {
    uye(QStringLiteral("5"), QStringLiteral("Beş"), QStringLiteral("A"));
    uye(QStringLiteral("6"), QStringLiteral("Altı"), QStringLiteral("B"));
    uye(QStringLiteral("7"), QStringLiteral("Yedi"), QStringLiteral("C"));
    frmUyeKimlik* w = tasarimci();
    const QString anahtar = core::regKok + QStringLiteral("\\Settings\\KimlikUye");
    // Reads SonDeger, the last range end, from the current user's settings key on each call.
    auto sonDeger = [&] { return core::regSayiOku(core::Hive::CurrentUser, anahtar, QStringLiteral("SonDeger")); };

    w->chkBos()->setChecked(true);
    // Two chained answers fill the start and end prompts; the start prompt shows the stored end
    // (0) and proposes 1.
    m_ui->answerText(QStringLiteral("5")).answerText(QStringLiteral("7"));
    w->komut(QStringLiteral("Hizli"));
    const auto girdiler = m_ui->requests(Ui::Kind::Input);
    ASSERT_EQ(girdiler.size(), 2);
    EXPECT_EQ(girdiler[0].title, QStringLiteral("Hızlı Giriş"));
    EXPECT_EQ(girdiler[0].text, QStringLiteral("Lütfen başlangıç değerini giriniz.\r\nEn Kaldığınız bitiş değeri:(0)"));
    EXPECT_EQ(girdiler[0].defaultText, QStringLiteral("1"));
    EXPECT_EQ(girdiler[1].text, QStringLiteral("Lütfen bitiş değerini giriniz"));
    EXPECT_EQ(w->listeVerisi().satirSayisi(), 3);
    EXPECT_EQ(w->listeVerisi().satir(1).ad, QStringLiteral("Beş"));
    // A quick range adds the members 5 to 7, unticks the blank-card box and stores 7 as SonDeger.
    EXPECT_FALSE(w->chkBos()->isChecked());
    EXPECT_EQ(sonDeger(), 7);

    struct Aralik {
        const char* bas;
        const char* bit;
        const char* uyari;
    };
    // 100 to 351 differs by 251 and is refused; an end below the start is refused; a bad start
    // asks no end prompt and a bad end adds nothing. unusedAnswers of 0 proves each queued answer
    // was asked for, and SonDeger stays 7 in every case.
    for (const Aralik& a : {Aralik{"100", "351", "Bitiş değeri ile  başlangıç değeri arasındaki fark 250 den büyük olamaz."},
                            Aralik{"100", "99", "Bitiş değeri başlangıç değerinden küçük"}, Aralik{"abc", nullptr, nullptr},
                            Aralik{"5", "x", nullptr}}) {
        m_ui->clear();
        m_ui->answerText(QString::fromUtf8(a.bas));
        if (a.bit) m_ui->answerText(QString::fromUtf8(a.bit));
        w->Hizli();
        if (a.uyari) {
            EXPECT_EQ(m_ui->last().text, QString::fromUtf8(a.uyari));
        }
        EXPECT_EQ(sonDeger(), 7) << a.bas;
        EXPECT_EQ(m_ui->unusedAnswers(), 0);
    }
    m_ui->answerCancel();
    w->Hizli();
    EXPECT_EQ(sonDeger(), 7);

    // A range from 100 to 120 stopped at 105 keeps 100 to 105, SonDeger holds 120 and the next start is 121.
    for (int i = 100; i <= 120; ++i)
        uye(QString::number(i), QStringLiteral("Üye %1").arg(i), QStringLiteral("S"));
    w->listeVerisi().temizle();
    // Stops the progress bar as soon as the row for member 105 is inserted, so the run ends after
    // 100 to 105.
    QObject::connect(w->liste()->model(), &QAbstractItemModel::rowsInserted, w, [w] {
        if (w->listeVerisi().satir(w->listeVerisi().satirSayisi()).numara == QLatin1String("105")) w->frameBar()->durdur();
    });
    m_ui->clear();
    m_ui->answerText(QStringLiteral("100")).answerText(QStringLiteral("120"));
    w->Hizli();
    ASSERT_EQ(w->listeVerisi().satirSayisi(), 6);
    EXPECT_EQ(w->listeVerisi().satir(6).numara, QStringLiteral("105"));
    // SonDeger keeps the end that was asked for, not where the run stopped, so the next start
    // proposed is 121.
    EXPECT_EQ(sonDeger(), 120);
    EXPECT_TRUE(w->frameBar()->isHidden());
    m_ui->clear();
    m_ui->answerCancel();
    w->Hizli();
    EXPECT_EQ(m_ui->requests(Ui::Kind::Input).first().defaultText, QStringLiteral("121"));

    // 100 to 350 runs 251 numbers (none is a member: no box), 2147483640 to the largest ends normally.
    calistir(QStringLiteral("update uye set silindi=true where val(numara)>=100"));
    m_ui->clear();
    m_ui->answerText(QStringLiteral("100")).answerText(QStringLiteral("350"));
    // 100 to 350 differs by exactly 250, the largest allowed, and runs 251 numbers to 100%.
    w->Hizli();
    EXPECT_EQ(sonDeger(), 350);
    EXPECT_EQ(m_ui->requests(Ui::Kind::Message).size(), 0);
    EXPECT_EQ(w->frameBar()->pbarBilgi()->maximum(), 251);
    EXPECT_EQ(w->frameBar()->lblyuzdeBar()->text(), QStringLiteral("%100"));
    // Ending at the largest int, 2147483647, runs 8 numbers and finishes without the counter
    // wrapping.
    m_ui->answerText(QStringLiteral("2147483640")).answerText(QStringLiteral("2147483647"));
    w->Hizli();
    EXPECT_EQ(sonDeger(), 2147483647);
    EXPECT_EQ(w->frameBar()->pbarBilgi()->value(), 8);
    EXPECT_TRUE(w->frameBar()->isHidden());
}

TEST_F(ListeTest, TheExcelExportWritesTheCodesAsTextWithoutTitleOrRunningNumber) {
    QTemporaryDir klasor;
    // The export goes to a temporary folder; the folder setting is reset at the end so later tests
    // write elsewhere.
    widgets::setExcelKlasoru(klasor.path());
    uye(QStringLiteral("120"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("5-A"));
    uye(QStringLiteral("7"), QStringLiteral("Veli"), QStringLiteral("Kaya"), QStringLiteral("6-B"));
    frmUyeKimlik* w = tasarimci();
    w->bar_ButtonClick(QStringLiteral("excel"));
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Listede Kayıt Mevcut Değil."));
    ekle(w, "120");
    w->chkBos()->setChecked(true);
    ekle(w, "");
    w->chkBos()->setChecked(false);
    ekle(w, "7");
    // Row 3 (member 7) is unticked, so only the all-rows export includes it.
    w->hucreTiklandi(3, uyekartlari::UyeKartListesi::sira(7));

    for (bool tumu : {true, false}) {
        SCOPED_TRACE(tumu);
        m_ui->clear();
        // true writes every row (header plus 3), false only ticked rows (header plus 2); the
        // written file is opened through the UI double.
        w->ExcelYaz(tumu);
        const auto acilan = m_ui->requests(Ui::Kind::OpenDocument);
        ASSERT_EQ(acilan.size(), 1);
        platform::ExcelOkuyucu r;
        ASSERT_TRUE(r.ac(acilan[0].target));
        ASSERT_TRUE(r.sayfaSec(1));
        ASSERT_EQ(r.satirSayisi(), tumu ? 4 : 3);
        const QStringList baslik{"Barkod(Üye no)", "Adı", "Soyadı", "Grup", "Baskı Adeti"};
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(r.metin(1, c), baslik[c - 1]);
        // The code column is a text cell so its leading zeros survive; the quantity column is left
        // empty.
        EXPECT_EQ(r.hucre(2, 1).tur, platform::ExcelHucre::Tur::Metin);
        EXPECT_EQ(r.metin(2, 1), QStringLiteral("0000000001205"));
        EXPECT_EQ(r.metin(2, 2), QStringLiteral("Ali"));
        EXPECT_EQ(r.metin(2, 4), QStringLiteral("5-A"));
        EXPECT_TRUE(r.hucre(2, 5).bosMu());
        // The blank card is written as an all-zero code with dashes for the name.
        EXPECT_EQ(r.metin(3, 1), QStringLiteral("0000000000000"));
        EXPECT_EQ(r.metin(3, 2), QStringLiteral("-------"));
        if (tumu) {
            EXPECT_EQ(r.metin(4, 1), QStringLiteral("0000000000079"));
        }
        EXPECT_EQ(w->frameBar()->lblyuzdeBar()->text(), QStringLiteral("%100"));
    }
    // A stop keeps the rows written so far: stopped at the first yield, the sheet holds the header and one row.
    m_ui->clear();
    // The zero-delay timer fires at the export's first event-loop yield, so the stop lands after
    // the first data row; the file is still written and opened.
    QTimer::singleShot(0, w, [w] { w->frameBar()->durdur(); });
    w->ExcelYaz(true);
    const auto acilan = m_ui->requests(Ui::Kind::OpenDocument);
    ASSERT_EQ(acilan.size(), 1);
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(acilan[0].target));
    ASSERT_TRUE(r.sayfaSec(1));
    EXPECT_EQ(r.satirSayisi(), 2);
    EXPECT_EQ(r.metin(2, 1), QStringLiteral("0000000001205"));
    widgets::setExcelKlasoru(QString());
}

} // namespace
