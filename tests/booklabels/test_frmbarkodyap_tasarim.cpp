// The design half of the book label window: loading and saving the label settings, the page computation as the
// window shows it, the unit switch, the checks on leaving a box, the template preview and insertion, the keys
// of the design, the previews it asks for and the window's closing.
#include "barkodyaportami.h"
#include "core/ortakislemler.h"
#include "support/kutudanayrilis.h"
#include "tests/widgets/ekrangoruntusu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>

namespace {

using etikettest::BarkodYapOrtami;
using Ui = platform::Ui;

class FrmBarkodYapTasarimTest : public BarkodYapOrtami {};

TEST_F(FrmBarkodYapTasarimTest, TheFirstOpeningWithNothingStored) {
    frmBarkodYap* w = ac();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Barkod Yazdır"));
    EXPECT_EQ(kontrol<QComboBox>(w, "cmbKagitTur")->currentText(), QStringLiteral("A3"));
    EXPECT_EQ(metin(w, "txtEn"), QStringLiteral("16837"));
    EXPECT_EQ(metin(w, "txtBoy"), QStringLiteral("23811"));
    EXPECT_FALSE(kontrol(w, "txtEn")->isEnabled());
    EXPECT_TRUE(kontrol<QRadioButton>(w, "optOlcu(1)")->isChecked());
    EXPECT_EQ(metin(w, "txtBrkdEn"), QStringLiteral("44"));
    EXPECT_EQ(metin(w, "txtBrkdBoy"), QStringLiteral("31"));
    EXPECT_EQ(w->kutuEn(), 2267);
    EXPECT_EQ(w->kutuBoy(), 1303);
    EXPECT_EQ(kontrol<QComboBox>(w, "cmbCizgi")->currentIndex(), 0);
    EXPECT_TRUE(w->txtEtktMetin().isEmpty());
    EXPECT_EQ(kontrol<QLabel>(w, "lblKurum")->text(), QStringLiteral("Kurum Adınız"));
    for (const char* ad : {"txtUstten", "txtAlttan", "txtSoldan", "txtSagdan", "txtBoslukSag", "txtBoslukAlt"})
        EXPECT_EQ(metin(w, ad), QStringLiteral("0")) << ad;
    EXPECT_EQ(kontrol<QLabel>(w, "lblBilgi")->text(), QStringLiteral(" 1 sayfada 7 x 18=126 Adet"));
    EXPECT_EQ(kontrol<QLabel>(w, "lblInfo")->text(), QStringLiteral("Toplam 0 Adet Barkod Etiketi 1 sayfada yazdırılacak"));
    EXPECT_EQ(core::sayfaEn, 16837);
    EXPECT_EQ(core::sayfaBoy, 23811);
    EXPECT_EQ(core::sayfaSayisi, 1);
    EXPECT_TRUE(w->ayarHazir());

    // Leaving the label boxes sets them to the minimum the computation already used, without a message.
    w->kutuBirakildi(kontrol(w, "txtBrkdEn"), nullptr);
    w->kutuBirakildi(kontrol(w, "txtBrkdBoy"), nullptr);
    EXPECT_EQ(metin(w, "txtBrkdEn"), QStringLiteral("2267"));
    EXPECT_EQ(metin(w, "txtBrkdBoy"), QStringLiteral("1303"));
    EXPECT_EQ(m_ui->count(), 0);
}

TEST_F(FrmBarkodYapTasarimTest, StoredSettingsLoadComputeAndSaveBack) {
    mmA4(60, 30, 10, 5);
    core::regYaz(core::Hive::CurrentUser, anahtar(), QStringLiteral("EtiketMetni"), QStringLiteral("[K]\r\n[E]"));
    frmBarkodYap* w = ac();
    EXPECT_TRUE(kontrol<QRadioButton>(w, "optOlcu(0)")->isChecked());
    EXPECT_EQ(metin(w, "txtEn"), QStringLiteral("210"));
    EXPECT_EQ(metin(w, "txtBoy"), QStringLiteral("297"));
    EXPECT_EQ(core::baskiAlanEn, 10771);
    EXPECT_EQ(core::baskiAlanBoy, 15703);
    EXPECT_EQ(w->kutuEn(), 3401);
    EXPECT_EQ(w->boslukSag(), 283);
    EXPECT_EQ(kontrol<QLabel>(w, "lblBilgi")->text(), QStringLiteral(" 1 sayfada 3 x 8=24 Adet"));
    EXPECT_EQ(kontrol<QLabel>(w, "lblKurum")->text(), QStringLiteral("Atatürk Ortaokulu\nKitap Adı"));

    // A typed change recomputes at once; the save writes every value, lengths as whole numbers.
    yaz(w, "txtBrkdEn", QStringLiteral("70"));
    yaz(w, "txtBrkdBoy", QStringLiteral("37"));
    yaz(w, "txtUstten", QStringLiteral("0"));
    for (const char* ad : {"txtAlttan", "txtSoldan", "txtSagdan", "txtBoslukSag", "txtBoslukAlt"}) yaz(w, ad, QStringLiteral("0"));
    EXPECT_EQ(kontrol<QLabel>(w, "lblBilgi")->text(), QStringLiteral(" 1 sayfada 3 x 8=24 Adet"));
    EXPECT_EQ(w->kutuEn(), 3968);
    kontrol<QComboBox>(w, "cmbKagitTur")->setCurrentIndex(7); // LETTER
    EXPECT_EQ(metin(w, "txtEn"), QStringLiteral("215.9"));
    EXPECT_EQ(core::sayfaEn, 12240);
    w->findChild<QPlainTextEdit*>(QStringLiteral("txtEtktMetin"))->setPlainText(QStringLiteral("  [E] [Y]  "));
    QTest::keyClick(w, Qt::Key_F2);
    EXPECT_EQ(core::regOku(core::Hive::CurrentUser, anahtar(), QStringLiteral("EtiketMetni")), QStringLiteral("[E] [Y]"));
    EXPECT_EQ(ayarOku("Kağıt Tipi"), 7);
    EXPECT_EQ(ayarOku("En"), 216);
    EXPECT_EQ(ayarOku("Boy"), 279);
    EXPECT_EQ(ayarOku("EnBarkod"), 70);
    EXPECT_EQ(ayarOku("BoyBarkod"), 37);
    EXPECT_EQ(ayarOku("UstBosluk"), 0);
    EXPECT_EQ(ayarOku("BarkodCizgi"), 1);
    EXPECT_EQ(ayarOku("OlcuBirimi"), 1);
    EXPECT_EQ(m_ui->count(), 0) << "saving shows no message";
}

TEST_F(FrmBarkodYapTasarimTest, TheUnitSwitchWithAndWithoutConverting) {
    mmA4(40, 23);
    ayar("SagBosluk", 0);
    frmBarkodYap* w = ac();
    auto* donustur = kontrol<QCheckBox>(w, "chkDosnustur");
    auto* twip = kontrol<QRadioButton>(w, "optOlcu(1)");
    auto* mm = kontrol<QRadioButton>(w, "optOlcu(0)");

    // Converting: 40 mm becomes 2268 twips and back 40; a standard paper shows its size in the unit.
    donustur->click();
    EXPECT_EQ(ayarOku("Donustur"), 1) << "written at once";
    twip->click();
    EXPECT_EQ(metin(w, "txtBrkdEn"), QStringLiteral("2268"));
    EXPECT_EQ(metin(w, "txtEn"), QStringLiteral("11905"));
    EXPECT_EQ(metin(w, "txtBoy"), QStringLiteral("16837"));
    yaz(w, "txtBoslukSag", QStringLiteral("100"));
    mm->click();
    EXPECT_EQ(metin(w, "txtBrkdEn"), QStringLiteral("40"));
    EXPECT_EQ(metin(w, "txtBoslukSag"), QStringLiteral("2"));
    EXPECT_EQ(metin(w, "txtEn"), QStringLiteral("210"));
    mm->click(); // the unit in force again converts nothing
    EXPECT_EQ(metin(w, "txtBrkdEn"), QStringLiteral("40"));

    // Without converting the numbers stay and are read in the new unit: 40 twips is below the minimum.
    donustur->click();
    EXPECT_EQ(ayarOku("Donustur"), 0);
    twip->click();
    EXPECT_EQ(metin(w, "txtBrkdEn"), QStringLiteral("40"));
    EXPECT_EQ(w->kutuEn(), 2267);
    w->kutuBirakildi(kontrol(w, "txtBrkdEn"), nullptr);
    EXPECT_EQ(metin(w, "txtBrkdEn"), QStringLiteral("2267"));

    // A custom page keeps its numbers through the switch, with or without converting.
    mm->click();
    kontrol<QComboBox>(w, "cmbKagitTur")->setCurrentIndex(etiket::ozelBoyut);
    EXPECT_TRUE(kontrol(w, "txtEn")->isEnabled());
    yaz(w, "txtEn", QStringLiteral("200"));
    yaz(w, "txtBoy", QStringLiteral("280"));
    EXPECT_EQ(core::sayfaEn, 11338);
    donustur->click();
    twip->click();
    EXPECT_EQ(metin(w, "txtEn"), QStringLiteral("200"));
    EXPECT_EQ(metin(w, "txtBoy"), QStringLiteral("280"));
    EXPECT_EQ(core::sayfaEn, 200);
}

TEST_F(FrmBarkodYapTasarimTest, LeavingABoxChecksTheLabelAgainstThePage) {
    mmA4(60, 30, 0, 5);
    ayar("Kağıt Tipi", etiket::ozelBoyut);
    ayar("En", 210);
    ayar("Boy", 297);
    frmBarkodYap* w = ac();
    yaz(w, "txtEn", QStringLiteral("50"));
    w->kutuBirakildi(kontrol(w, "txtEn"), nullptr);
    ASSERT_EQ(m_ui->count(), 1);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Sayfa genişliği Barkod Etiket genişliğinden küçük olamaz"));
    EXPECT_EQ(m_ui->last().icon, Ui::Icon::Critical);
    EXPECT_EQ(m_ui->last().title, core::programBasligi());
    EXPECT_EQ(metin(w, "txtEn"), QStringLiteral("65"));

    // A label too tall for the page is cut to it; an empty gap box shows 0; a label below the minimum is
    // raised without a message.
    yaz(w, "txtBrkdBoy", QStringLiteral("300"));
    w->kutuBirakildi(kontrol(w, "txtBrkdBoy"), nullptr);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Barkod Etiket boyu sayfa boyundan büyük olamaz"));
    EXPECT_EQ(metin(w, "txtBrkdBoy"), QStringLiteral("292"));
    m_ui->clear();
    yaz(w, "txtBoslukAlt", QString());
    w->kutuBirakildi(kontrol(w, "txtBoslukAlt"), nullptr);
    EXPECT_EQ(metin(w, "txtBoslukAlt"), QStringLiteral("0"));
    yaz(w, "txtBrkdEn", QStringLiteral("30"));
    w->kutuBirakildi(kontrol(w, "txtBrkdEn"), nullptr);
    EXPECT_EQ(metin(w, "txtBrkdEn"), QStringLiteral("40"));
    EXPECT_EQ(m_ui->count(), 0);
    // ... unless the focus goes to a unit button while converting is ticked.
    kontrol<QCheckBox>(w, "chkDosnustur")->click();
    yaz(w, "txtBrkdEn", QStringLiteral("30"));
    w->kutuBirakildi(kontrol(w, "txtBrkdEn"), kontrol<QRadioButton>(w, "optOlcu(1)"));
    EXPECT_EQ(metin(w, "txtBrkdEn"), QStringLiteral("30"));
    // Margins are not checked.
    yaz(w, "txtUstten", QString());
    w->kutuBirakildi(kontrol(w, "txtUstten"), nullptr);
    EXPECT_EQ(metin(w, "txtUstten"), QString());
}

TEST_F(FrmBarkodYapTasarimTest, ABoxIsCheckedWhenTheFocusGoesToAnotherControlNotToAnotherWindowOrAPopup) {
    mmA4(60, 30);
    frmBarkodYap* w = ac();
    const testdestek::KutuAdimlari a = testdestek::kutudanAyril(kontrol(w, "txtBrkdEn"), QStringLiteral("20"));
    ASSERT_TRUE(a.etkinlesti);
    EXPECT_EQ(a.yazilan, QStringLiteral("20"));
    // Another window to the front and back, a menu over the box: the box keeps what was typed, without a word.
    EXPECT_EQ(a.baskaPencerede, QStringLiteral("20"));
    EXPECT_EQ(a.geriDonunce, QStringLiteral("20"));
    EXPECT_TRUE(a.odakKutuda);
    EXPECT_EQ(a.menuKapaninca, QStringLiteral("20"));
    EXPECT_EQ(m_ui->count(), 0);
    // Tab to the next control of the window: the box is checked and the label width raised to the minimum.
    EXPECT_TRUE(a.odakGitti);
    EXPECT_EQ(a.sekmeyleCikinca, QStringLiteral("40"));
}

TEST_F(FrmBarkodYapTasarimTest, TheTemplatePreviewAndInsertingIntoTheTemplate) {
    frmBarkodYap* w = ac();
    auto* sablon = w->findChild<QPlainTextEdit*>(QStringLiteral("txtEtktMetin"));
    auto* onizleme = kontrol<QLabel>(w, "lblKurum");
    sablon->setPlainText(QStringLiteral("[E] ve [E] [e] [Z] [K]"));
    EXPECT_EQ(onizleme->text(), QStringLiteral("Kitap Adı ve Kitap Adı [e] [Z] Atatürk Ortaokulu"));
    sablon->setPlainText(QStringLiteral("[Y][T][D][B][V]"));
    EXPECT_EQ(onizleme->text(), QStringLiteral("Kitap YazarıKitap TürüBulunduğu DolapBasım YılıYayın Evi"));

    // A menu item inserts at the caret and leaves the caret after what it inserted.
    sablon->setPlainText(QStringLiteral("abc"));
    QTextCursor imlec = sablon->textCursor();
    imlec.setPosition(1);
    sablon->setTextCursor(imlec);
    w->findChild<QMenu*>(QStringLiteral("ekleMenusu"))->findChild<QAction*>(QStringLiteral("[Y]"))->trigger();
    EXPECT_EQ(sablon->toPlainText(), QStringLiteral("a[Y]bc"));
    EXPECT_EQ(sablon->textCursor().position(), 4);
    w->findChild<QMenu*>(QStringLiteral("ekleMenusu"))->findChild<QAction*>(QStringLiteral("kurum"))->trigger();
    EXPECT_EQ(sablon->toPlainText(), QStringLiteral("a[Y]Atatürk Ortaokulubc"));
    EXPECT_EQ(sablon->textCursor().position(), 21);
    // Ctrl+E: the whole template becomes the institution name.
    QTest::keyClick(w, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(sablon->toPlainText(), QStringLiteral("Atatürk Ortaokulu"));
}

TEST_F(FrmBarkodYapTasarimTest, PreviewsKeysAndClosing) {
    mmA4(60, 30, 10, 5);
    frmBarkodYap* w = ac();
    // The print preview of an empty list is refused; F9 and Ctrl+M open the sample sheet.
    w->findChild<QToolBar*>(QStringLiteral("bar"))->findChild<QAction*>(QStringLiteral("barkod"))->trigger();
    ASSERT_EQ(m_ui->count(), 1);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Listede Kayıt Mevcut Değil."));
    EXPECT_EQ(m_ui->last().icon, Ui::Icon::Warning);
    EXPECT_EQ(onizleme(), nullptr);
    QTest::keyClick(w, Qt::Key_F9);
    ASSERT_NE(onizleme(), nullptr);
    EXPECT_EQ(onizleme()->frmTip, QStringLiteral("barkodOnizle"));
    ASSERT_NE(onizleme()->sayfa(), nullptr);
    EXPECT_EQ(onizleme()->sayfa()->size(), QSize(11905 / 15, 16837 / 15));
    onizleme()->close();
    QTest::keyClick(w, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(onizleme()->isVisible());
    onizleme()->showNormal();
    onizleme()->resize(1000, 700);
    raportest::FrmRaporOrtami::resimKaydet(onizleme()->grab().toImage(), QStringLiteral("etiket_tasarim_ornek.png"));

    // Closing the designer closes the preview of its labels and shows the main window again.
    core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });
    QWidget* ana = core::Pencereler::pencere(QStringLiteral("frmMain"));
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(core::Pencereler::varsa(QStringLiteral("frmBarkodYap")), nullptr) << "the list is discarded";
    EXPECT_FALSE(onizleme()->isVisible());
    EXPECT_TRUE(ana->isVisible());
}

TEST_F(FrmBarkodYapTasarimTest, PictureOfTheWindowWithADesign) {
    mmA4(60, 30, 10, 5);
    core::regYaz(core::Hive::CurrentUser, anahtar(), QStringLiteral("EtiketMetni"), QStringLiteral("[K]\r\n[E] / [Y]"));
    frmBarkodYap* w = ac();
    QCoreApplication::processEvents();
    ekranGoruntusuKaydet(*w, QStringLiteral("etiket_frmBarkodYap_tasarim"));
}

} // namespace
