// The design side of the identity-card designer: the first opening, saving and reopening, odd stored values,
// the single-side boxes, moving and centring, colours, and opening from the main window.
#include "core/gridgenislik.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "kartortami.h"
#include "mainwindow/frmmain.h"
#include "membercards/kartsablonlari.h"
#include "platform/ini/inifile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolBar>

namespace {

// Helpers shared by the designer tests. The designer comes from tasarimci(), and dialog answers
// and their count go through m_ui; both are inherited from KartOrtami.
class TasarimTest : public karttest::KartOrtami {
protected:
    // Gives the path of a named file inside the installation's data directory, where the front and
    // back texts are kept as frontinstruction.ini and instruction.ini.
    static QString veri(const char* ad) { return QDir(core::Installation::dataDir()).filePath(QString::fromLatin1(ad)); }
    // Reads the whole file as raw bytes so saves can be compared byte for byte. A file that cannot
    // be opened reads as the marker "<yok>", so it never equals real content.
    static QByteArray icerik(const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
    }
    // Plants one key in the TarvexIdCart section of the settings file before the designer opens.
    static void kaydet(const char* anahtar, const QString& deger) {
        core::iniYaz(QStringLiteral("TarvexIdCart"), QString::fromLatin1(anahtar), deger, core::ayarDosyasi());
    }
    // Closes the designer the way the user does and lets it unload.
    static void kapat(frmUyeKimlik* w) {
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // This is an ASSERT inside a void helper, so a failure only leaves the helper. Callers
        // wrap kapat in ASSERT_NO_FATAL_FAILURE to stop the test as well. Running the pending
        // deferred deletes first lets the registry forget the window, so the next tasarimci()
        // builds a fresh designer that reads the stored design again.
        ASSERT_EQ(core::Pencereler::varsa(QStringLiteral("frmUyeKimlik")), nullptr);
    }
    // Presses a direction button by its key; the tests use "sol", "sag", "ust", "alt" and "orta".
    static void yon(frmUyeKimlik* w, const char* anahtar) { w->toolYon_ButtonClick(QString::fromLatin1(anahtar)); }
};

TEST_F(TasarimTest, TheFirstOpeningWithoutStoredDesignShowsTheDefaults) {
    frmUyeKimlik* w = tasarimci();
    // Every option box starts unticked when nothing is stored.
    for (QCheckBox* k : {w->chkArkaplan(), w->chkBarkod(), w->chkTalimat(), w->chkKlavuz(), w->chkBosSablon(),
                         w->chkSadeceOnYuz(), w->chkSadeceArka(), w->chkUyeFoto()})
        EXPECT_FALSE(k->isChecked()) << k->objectName().toStdString();
    EXPECT_EQ(w->cmbSablon()->currentIndex(), 0);
    // The template list holds 22 entries and the first one is chosen.
    EXPECT_EQ(w->cmbSablon()->count(), 22);
    EXPECT_EQ(w->txtYon()->text(), QStringLiteral("10"));
    EXPECT_EQ(w->txtOnBaslik()->toPlainText(), QStringLiteral("KÜTÜPHANE KİMLİK KARTI"));
    EXPECT_EQ(w->lblOnYuz()->text(), QStringLiteral("KÜTÜPHANE KİMLİK KARTI"));
    EXPECT_EQ(w->onYuzYeri(), QPoint(1470, 2055));
    EXPECT_EQ(w->cmbYazitipi()->currentText(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(w->cmbPunto()->currentText(), QStringLiteral("8"));
    EXPECT_EQ(w->cmbOnHizala()->currentText(), QStringLiteral("Orta"));
    EXPECT_EQ(w->txtArkaYazi()->toPlainText(), QString());
    EXPECT_EQ(w->cmbYazitipiArka()->currentText(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(w->cmbPuntoArka()->currentText(), QStringLiteral("8"));
    EXPECT_EQ(w->cmbArkaHizala()->currentText(), QStringLiteral("Sol"));
    EXPECT_FALSE(w->pean()->isVisible());
    EXPECT_EQ(w->peanYeri(), QPoint(8280, 3360));
    // Both colours start at this stored value while the title label shows white, so the number and
    // the painted colour are checked separately.
    EXPECT_EQ(w->yaziRenk(), -2147483643);
    EXPECT_EQ(w->yaziRenkArka(), -2147483643);
    EXPECT_EQ(w->lblOnYuz()->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(w->lblArkaYazi()->isVisible()) << "the back text follows its box from the opening";
    // The back text box stays disabled while its tick box is off.
    EXPECT_FALSE(w->txtArkaYazi()->isEnabled());
    // An empty list gives 0 cards on 1 page.
    EXPECT_EQ(w->lblInfo()->text(), QStringLiteral("Toplam 0 Adet Kimlik Kartı 1 sayfada yazdırılacak"));
    EXPECT_EQ(w->lblOnYuz()->font().pointSizeF(), 8.0);
    // The combo keeps the name "MS Sans Serif" while the label's font reports a different
    // installed family.
    EXPECT_EQ(w->lblOnYuz()->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(w->lblOnYuz()->font().bold());
    // No dialog was raised while opening.
    EXPECT_EQ(m_ui->count(), 0);

    // Grows the window to at least its size hint, and processEvents lets the layout settle before
    // the grab.
    w->resize(w->sizeHint().expandedTo(w->size()));
    QApplication::processEvents();
    resimKaydet(w->grab().toImage(), QStringLiteral("frmUyeKimlik.png"));
}

TEST_F(TasarimTest, TwoSaveAndReopenCyclesRestoreEveryKeyAndLeaveTheFilesByteForByte) {
    frmUyeKimlik* w = tasarimci();
    w->chkArkaplan()->setChecked(true);
    w->chkBarkod()->setChecked(true);
    w->chkTalimat()->setChecked(true);
    // Index 21 is the last of the 22 templates.
    w->cmbSablon()->setCurrentIndex(21);
    w->chkKlavuz()->setChecked(true);
    w->chkBosSablon()->setChecked(true);
    w->chkSadeceOnYuz()->setChecked(true);
    w->chkUyeFoto()->setChecked(true);
    w->setPeanYeri(QPoint(8300, 3400));
    w->txtYon()->setText(QStringLiteral("35"));
    w->cmbYazitipi()->setCurrentIndex(2);
    w->cmbPunto()->setCurrentIndex(9);
    w->cmbYazitipiArka()->setCurrentIndex(1);
    w->cmbPuntoArka()->setCurrentIndex(0);
    w->cmbOnHizala()->setCurrentIndex(0);
    w->cmbArkaHizala()->setCurrentIndex(1);
    // The two queued colour answers are used in order: red for the front (renkSec(false)), then
    // blue for the back (renkSec(true)).
    m_ui->answerColour(QColor(255, 0, 0)).answerColour(QColor(0, 0, 255));
    w->renkSec(false);
    w->renkSec(true);
    w->setOnYuzYeri(QPoint(1500, 2100));
    w->txtOnBaslik()->setPlainText(QStringLiteral("ATATÜRK ORTAOKULU\r\nKÜTÜPHANE KARTI"));
    w->txtArkaYazi()->setPlainText(QStringLiteral("Kartı kaybetmeyiniz.\r\nİade: 15 gün"));
    // Saving goes through the toolbar key "kaydet", which writes the settings section and both
    // text files.
    w->bar_ButtonClick(QStringLiteral("kaydet"));

    // The section's key order is checked as well, so the save must write exactly these keys in
    // this order.
    const QStringList anahtarlar = {"Background", "Barcode", "Talimatlar", "Template", "Grid", "Empty", "Back",
                                    "Photo", "BarkodLeft", "BarkodTop", "BarkodMiktar", "BarkodFont", "BarkodPunto",
                                    "BarkodFontArka", "BarkodPuntoArka", "BarkodHizalama", "BarkodArkaHizalama",
                                    "YaziRenk", "YaziRenkArka", "FrontTextLeft", "FrontTextTop"};
    // Worked colours: red (255,0,0) is stored as 255 and blue (0,0,255) as 16711680 = 255 × 65536,
    // so red sits in the low byte and blue in the third.
    const QStringList beklenen = {"1", "1", "1", "21", "1", "1", "1", "1", "8300", "3400", "35", "2", "9", "1",
                                  "0", "0", "1", "255", "16711680", "1500", "2100"};
    // Reads the section straight from the file to see the order of its keys.
    platform::IniFile ini(core::ayarDosyasi());
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.keys(QStringLiteral("TarvexIdCart")), anahtarlar);
    for (int i = 0; i < anahtarlar.size(); ++i)
        EXPECT_EQ(core::iniOku(QStringLiteral("TarvexIdCart"), anahtarlar[i], core::ayarDosyasi()), beklenen[i])
            << anahtarlar[i].toStdString();
    // Keeps the bytes of all three files after the first save; each reopen-and-save cycle must
    // reproduce them.
    const QByteArray ayar1 = icerik(core::ayarDosyasi());
    const QByteArray on1 = icerik(veri("frontinstruction.ini"));
    const QByteArray arka1 = icerik(veri("instruction.ini"));
    // The front text is stored one byte per letter (Ü as 0xDC) with CRLF breaks and a trailing
    // CRLF added after the last line.
    EXPECT_EQ(on1, QByteArray("ATAT\xdcRK ORTAOKULU\r\nK\xdcT\xdcPHANE KARTI\r\n"));

    // Two cycles show that loading and saving again changes nothing, so no value drifts over
    // repeated saves.
    for (int tur = 1; tur <= 2; ++tur) {
        SCOPED_TRACE(tur);
        ASSERT_NO_FATAL_FAILURE(kapat(w));
        w = tasarimci();
        EXPECT_TRUE(w->chkArkaplan()->isChecked());
        EXPECT_TRUE(w->chkBarkod()->isChecked());
        // The barcode box shows because Barcode was stored ticked; likewise the back text label
        // shows because Talimatlar was ticked.
        EXPECT_TRUE(w->pean()->isVisible());
        EXPECT_TRUE(w->chkTalimat()->isChecked());
        EXPECT_TRUE(w->lblArkaYazi()->isVisible());
        EXPECT_EQ(w->cmbSablon()->currentIndex(), 21);
        EXPECT_TRUE(w->chkSadeceOnYuz()->isChecked());
        // The barcode box stays disabled while front-only is ticked, as in the single-side test.
        EXPECT_FALSE(w->chkBarkod()->isEnabled());
        EXPECT_EQ(w->peanYeri(), QPoint(8300, 3400));
        EXPECT_EQ(w->onYuzYeri(), QPoint(1500, 2100));
        EXPECT_EQ(w->txtYon()->text(), QStringLiteral("35"));
        EXPECT_EQ(w->cmbYazitipi()->currentIndex(), 2);
        EXPECT_EQ(w->cmbPunto()->currentIndex(), 9);
        EXPECT_EQ(w->cmbYazitipiArka()->currentIndex(), 1);
        EXPECT_EQ(w->cmbPuntoArka()->currentIndex(), 0);
        EXPECT_EQ(w->cmbOnHizala()->currentIndex(), 0);
        EXPECT_EQ(w->cmbArkaHizala()->currentIndex(), 1);
        // Font size index 9 gives 14 pt and font index 2 gives Liberation Serif; the back size
        // index 0 gives 5 pt.
        EXPECT_EQ(w->lblOnYuz()->font().pointSizeF(), 14.0);
        EXPECT_EQ(w->lblOnYuz()->font().family(), QStringLiteral("Liberation Serif"));
        EXPECT_EQ(w->lblArkaYazi()->font().pointSizeF(), 5.0);
        EXPECT_EQ(w->lblOnYuz()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(w->lblArkaYazi()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // Reading the text back turns CRLF into \n and drops the trailing break.
        EXPECT_EQ(w->txtOnBaslik()->toPlainText(), QStringLiteral("ATATÜRK ORTAOKULU\nKÜTÜPHANE KARTI"));
        w->bar_ButtonClick(QStringLiteral("kaydet"));
        // Saving an unchanged design rewrites identical bytes in every file.
        EXPECT_EQ(icerik(core::ayarDosyasi()), ayar1);
        EXPECT_EQ(icerik(veri("frontinstruction.ini")), on1);
        EXPECT_EQ(icerik(veri("instruction.ini")), arka1);
    }
}

TEST_F(TasarimTest, OddStoredValuesAreCorrectedOrLeftAsTheControlsWere) {
    // One case: a stored key, its value, and the check run on the designer that opens with it.
    struct Durum {
        const char* anahtar;
        const char* deger;
        std::function<void(frmUyeKimlik*)> denetle;
    };
    // Worked cases. BarkodLeft 0 yields x 8880, while a non-number leaves the default 8280.
    // BarkodMiktar -5 keeps 10, but 0 is taken. Template 30 lies past the 22 entries and "x" is no
    // number; both fall back to 0. BarkodPunto 25 leaves no size chosen (-1), while "abc" gives
    // index 0. Barcode 2 leaves the box unticked.
    const Durum durumlar[] = {
        {"BarkodLeft", "0", [](frmUyeKimlik* w) { EXPECT_EQ(w->peanYeri().x(), 8880); }},
        {"BarkodTop", "0", [](frmUyeKimlik* w) { EXPECT_EQ(w->peanYeri().y(), 3360); }},
        {"BarkodLeft", "20000", [](frmUyeKimlik* w) { EXPECT_EQ(w->peanYeri().x(), 20000); }},
        {"BarkodLeft", "sol", [](frmUyeKimlik* w) { EXPECT_EQ(w->peanYeri().x(), 8280); }},
        {"BarkodMiktar", "-5", [](frmUyeKimlik* w) { EXPECT_EQ(w->txtYon()->text(), QStringLiteral("10")); }},
        {"BarkodMiktar", "0", [](frmUyeKimlik* w) { EXPECT_EQ(w->txtYon()->text(), QStringLiteral("0")); }},
        {"Template", "30", [](frmUyeKimlik* w) { EXPECT_EQ(w->cmbSablon()->currentIndex(), 0); }},
        {"Template", "x", [](frmUyeKimlik* w) { EXPECT_EQ(w->cmbSablon()->currentIndex(), 0); }},
        {"BarkodPunto", "25", [](frmUyeKimlik* w) { EXPECT_EQ(w->cmbPunto()->currentIndex(), -1); }},
        {"BarkodPunto", "abc", [](frmUyeKimlik* w) { EXPECT_EQ(w->cmbPunto()->currentIndex(), 0); }},
        {"Barcode", "2", [](frmUyeKimlik* w) { EXPECT_FALSE(w->chkBarkod()->isChecked()); }},
        {"YaziRenk", "mavi", [](frmUyeKimlik* w) { EXPECT_EQ(w->yaziRenk(), -2147483643); }},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.anahtar) + "=" + d.deger);
        // Removes the settings file first, so each case opens with only its own key stored.
        QFile::remove(core::ayarDosyasi());
        kaydet(d.anahtar, QString::fromUtf8(d.deger));
        frmUyeKimlik* w = tasarimci();
        d.denetle(w);
        ASSERT_NO_FATAL_FAILURE(kapat(w));
    }
    // A text file that holds the word "Null" counts as missing.
    core::dosyaYaz(QStringLiteral("Null"), veri("frontinstruction.ini"));
    // The back file gets exactly the four bytes, with no line break.
    QFile f(veri("instruction.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Null");
    f.close();
    frmUyeKimlik* w = tasarimci();
    // The front file, written through core::dosyaYaz, comes back as the text "Null", while the
    // bare back file reads as empty.
    EXPECT_EQ(w->txtOnBaslik()->toPlainText(), QStringLiteral("Null")) << "with the line break it is a text";
    EXPECT_EQ(w->txtArkaYazi()->toPlainText(), QString());
    // Neither file raised a message.
    EXPECT_EQ(m_ui->count(), 0);
}

TEST_F(TasarimTest, TheSingleSideBoxesNeverStandTickedTogether) {
    frmUyeKimlik* w = tasarimci();
    // Front-only disables the back barcode box and changes its caption to say why.
    w->chkSadeceOnYuz()->setChecked(true);
    EXPECT_FALSE(w->chkBarkod()->isEnabled());
    EXPECT_EQ(w->chkBarkod()->text(), QStringLiteral("Arka Yüze Üye Barkodu Yazdır(Sadece Ön Yüz İşaretini kaldırınız)"));
    // Ticking back-only unticks front-only and enables the barcode box again.
    w->chkSadeceArka()->setChecked(true);
    EXPECT_FALSE(w->chkSadeceOnYuz()->isChecked());
    EXPECT_TRUE(w->chkBarkod()->isEnabled());
    EXPECT_EQ(w->chkBarkod()->text(), QStringLiteral("Arka Yüze Üye Barkodu Yazdır"));
    w->chkSadeceOnYuz()->setChecked(true);
    EXPECT_FALSE(w->chkSadeceArka()->isChecked());
    EXPECT_TRUE(w->chkSadeceOnYuz()->isChecked());
    // Each change ran the totals step: 12 cards a page with one side.
    w->listeVerisi().listeEkle(uyekartlari::ListeSatiri::bos(13));
    // With front-only ticked, 12 cards fit a page, so 13 cards need 2 pages.
    w->toplam();
    EXPECT_EQ(core::sayfaSayisi, 2);
    // Unticking front-only reruns the totals with 6 cards a page: 13 cards become 6 + 6 + 1 = 3
    // pages on a 12096 × 15552 twip print area.
    w->chkSadeceOnYuz()->setChecked(false);
    EXPECT_EQ(core::sayfaSayisi, 3);
    EXPECT_EQ(core::baskiAlanEn, 12096);
    EXPECT_EQ(core::baskiAlanBoy, 15552);
    // The barcode box on the image follows its tick box both ways.
    w->chkBarkod()->setChecked(true);
    EXPECT_TRUE(w->pean()->isVisible());
    w->chkBarkod()->setChecked(false);
    EXPECT_FALSE(w->pean()->isVisible());
}

TEST_F(TasarimTest, MovesStopAtTheImageEdgesAndCentringUsesTheTitleWidth) {
    frmUyeKimlik* w = tasarimci();
    // 240 is the left edge; a step of 10 to the left would pass it, so the title stays put.
    w->setOnYuzYeri(QPoint(240, 2100));
    yon(w, "sol");
    EXPECT_EQ(w->onYuzYeri(), QPoint(240, 2100)) << "at the edge nothing moves";
    // From 245 the whole step of 10 is taken, to 235; from there the next press does nothing.
    w->setOnYuzYeri(QPoint(245, 2100));
    yon(w, "sol");
    EXPECT_EQ(w->onYuzYeri().x(), 235) << "the whole step, past the edge";
    yon(w, "sol");
    EXPECT_EQ(w->onYuzYeri().x(), 235);
    // "ust" moves up by the step: 2100 − 10 = 2090.
    yon(w, "ust");
    EXPECT_EQ(w->onYuzYeri().y(), 2090);
    // Centring sets x = 240 + (4500 − width) / 2 from the title's width and y to 2060; for
    // example, a width of 1500 gives x 1740.
    yon(w, "orta");
    const int en = w->onYuzGenisligi();
    EXPECT_EQ(w->onYuzYeri(), QPoint(240 + (4500 - en) / 2, 2060));

    // Option 0 chooses the barcode box as the item the buttons move.
    w->optKonum(0)->setChecked(true);
    // The right edge is 11340 minus the box width 1815, so x 9525; "sag" leaves it there.
    w->setPeanYeri(QPoint(11340 - 1815, 3000));
    yon(w, "sag");
    EXPECT_EQ(w->peanYeri().x(), 11340 - 1815) << "the right edge reached";
    // "alt" moves down by the step: 3000 → 3010.
    yon(w, "alt");
    EXPECT_EQ(w->peanYeri().y(), 3010);
    // A negative, an over-large or a zero step all leave the barcode where it was.
    for (const char* adim : {"-5", "40000", "0"}) {
        w->txtYon()->setText(QString::fromLatin1(adim));
        yon(w, "ust");
        EXPECT_EQ(w->peanYeri().y(), 3010) << adim;
    }
    // Centring the barcode puts it back at its default place 8280, 3360.
    yon(w, "orta");
    EXPECT_EQ(w->peanYeri(), QPoint(8280, 3360));

    // Leaving the step box empty brings back the step it had on entering.
    w->activateWindow();
    w->txtYon()->setText(QStringLiteral("50"));
    w->txtYon()->setFocus();
    QApplication::processEvents();
    w->txtYon()->clear();
    w->cmbSablon()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w->txtYon()->text(), QStringLiteral("50"));
}

TEST_F(TasarimTest, ACancelledColourDialogChangesNothingAndTemplatesKeepTheDesign) {
    frmUyeKimlik* w = tasarimci();
    // Green (0,128,0) is stored as 0x008000 = 32768.
    m_ui->answerColour(QColor(0, 128, 0));
    w->renkSec(false);
    EXPECT_EQ(w->yaziRenk(), 0x008000);
    // Each cancel keeps the colour already chosen: the front stays green, and the back keeps its
    // default number and white label.
    m_ui->answerCancel();
    w->renkSec(false);
    EXPECT_EQ(w->yaziRenk(), 0x008000);
    m_ui->answerCancel();
    w->renkSec(true);
    EXPECT_EQ(w->yaziRenkArka(), -2147483643);
    EXPECT_EQ(w->lblArkaYazi()->palette().color(QPalette::WindowText), QColor(Qt::white));

    // One template case: list index, expected back index, and whether the TC number and class
    // fields show.
    struct Sablon {
        int no, arka;
        bool tc, sinif;
    };
    // Index 13 gives back 1 with neither field. Index 12 gives back 13 and index 21 gives back 14
    // with TC. Indexes 20 and 0 give back 1 with both fields. The front image is onResmi(index +
    // 1).
    for (const Sablon& s : {Sablon{13, 1, false, false}, Sablon{12, 13, false, false}, Sablon{21, 14, true, false},
                            Sablon{20, 1, true, true}, Sablon{0, 1, true, true}}) {
        w->cmbSablon()->setCurrentIndex(s.no);
        EXPECT_EQ(w->kimlikkartindex(), s.arka) << s.no;
        EXPECT_EQ(w->tc_kimlik_durum(), s.tc) << s.no;
        EXPECT_EQ(w->sinif_durum(), s.sinif) << s.no;
        EXPECT_EQ(w->imgKimlik()->pixmap().toImage(), uyekartlari::onResmi(s.no + 1));
    }
    EXPECT_EQ(w->cmbSablon()->itemText(13), QStringLiteral("Mavi(TC ve Sınıf Yok)"));
    EXPECT_EQ(w->cmbSablon()->itemText(7), QStringLiteral("Kurum Tasarımı 1"));
    // Changing templates left the front title at its default place.
    EXPECT_EQ(w->onYuzYeri(), QPoint(1470, 2055));
    // The font size still applies after the template changes.
    w->cmbPunto()->setCurrentIndex(9);
    EXPECT_EQ(w->lblOnYuz()->font().pointSizeF(), 14.0);
}

TEST_F(TasarimTest, KimlikFromTheMainWindowOpensTheDesignerAndClosingShowsTheMainWindow) {
    // Registers the main window so Pencereler can hand it out under "frmMain".
    anapencere::anaPencereyiKaydet();
    auto* ana = core::Pencereler::pencere<frmMain>(QStringLiteral("frmMain"));
    ASSERT_NE(ana, nullptr);
    ana->show();
    // The "kimlik" command opens the designer and hides the main window.
    ana->komutCalistir(QStringLiteral("kimlik"));
    auto* w = qobject_cast<frmUyeKimlik*>(core::Pencereler::varsa(QStringLiteral("frmUyeKimlik")));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(ana->isVisible());
    // The toolbar key "kapat" closes the designer and shows the main window again; after the
    // deferred delete the registry no longer holds the designer.
    w->bar_ButtonClick(QStringLiteral("kapat"));
    EXPECT_TRUE(ana->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(core::Pencereler::varsa(QStringLiteral("frmUyeKimlik")), nullptr);
}

} // namespace
