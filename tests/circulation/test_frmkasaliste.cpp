/*
 * Drives the cash list window through its widgets as a user would and checks what it lists for
 * each period choice, the captions and totals it shows, its Excel export, what Esc and the close
 * box do while an export runs, which rights show the print and Excel buttons, and which window
 * comes back when it closes. The fixture registers a factory for the list window and plain QWidget
 * windows under the frmMain and frmkasa names, points exports at a temporary folder and records UI
 * requests in a UiKaydedici so tests can count them by kind. Every test opens the window through
 * ac and reads the results back from the recordset behind the grid, from named labels and from the
 * exported workbook.
 */
#include "circulation/frmkasaliste.h"
#include "kasaortami.h"
#include "platform/excel/excelokuyucu.h"
#include "platform/ui/uikaydedici.h"
#include "widgets/ekrangoruntusu.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"
#include "widgets/zamansecici.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using platform::ExcelHucre;

namespace {

class KasaListesiPenceresi : public kasatest::KasaTesti {
protected:
    // The base setup must succeed before anything here runs. The factories let core::Pencereler
    // build each window from its registered name when a test or the list window asks for it.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(KasaTesti::SetUp());
        ASSERT_TRUE(m_excel.isValid());
        widgets::setExcelKlasoru(m_excel.path());
        core::Pencereler::kaydet(QStringLiteral("frmKasaListe"), [] { return new frmKasaListe; });
        core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });
        core::Pencereler::kaydet(QStringLiteral("frmkasa"), [] { return new QWidget; });
        ui = std::make_unique<platform::UiKaydedici>();
    }
    // Teardown runs in reverse order. The export folder setting is cleared because the temporary
    // folder is deleted along with the fixture.
    void TearDown() override {
        ui.reset();
        widgets::setExcelKlasoru(QString());
        KasaTesti::TearDown();
    }

    // Opens the list as its openers do: the variable first, then the window shown and active.
    frmKasaListe* ac(bool kasaGoster = false) {
        // A null window is reported as a failure and returned, so callers can stop at their own
        // ASSERT_NE instead of dereferencing it.
        auto* w = core::Pencereler::pencere<frmKasaListe>(QStringLiteral("frmKasaListe"));
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        // kasaGoster decides which window is shown again when the list closes, as
        // ClosingShowsTheWindowThatOpenedIt checks.
        w->setProperty("kasaGoster", kasaGoster);
        w->show();
        w->activateWindow();
        // Key clicks sent later only reach the window once it is active, so the test waits for
        // activation.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    // A missing child is recorded as a failure together with its object name, but null is still
    // returned. Helpers such as metin dereference the result directly.
    template <typename T> static T* bul(QWidget* w, const char* ad) {
        T* c = w->findChild<T*>(QString::fromLatin1(ad));
        EXPECT_NE(c, nullptr) << ad;
        return c;
    }
    static QString metin(QWidget* w, const char* ad) { return bul<QLabel>(w, ad)->text(); }
    // Toolbar actions are looked up by object name under the toolform toolbar, not by their
    // visible text.
    static QAction* dugme(QWidget* w, const char* anahtar) {
        return bul<QToolBar>(w, "toolform")->findChild<QAction*>(QString::fromLatin1(anahtar));
    }
    // A combo choice as the user makes it.
    static void sec(frmKasaListe* w, int sira) {
        // setCurrentIndex alone does not emit activated, which Qt emits only for user interaction.
        // Emitting it by hand runs whatever the window has connected to the user's choice.
        QComboBox* cmb = w->zamanSecici()->cmbsinirtur();
        cmb->setCurrentIndex(sira);
        Q_EMIT cmb->activated(sira);
    }
    // The ids of the listed rows, in the grid's order.
    static QVariantList listelenenler(frmKasaListe* w) {
        QVariantList ids;
        // Rows are read from the recordset behind the grid, so the hidden id column and the
        // listing order both come from the data itself.
        db::Recordset& rs = w->adoKasa().recordset();
        const int id = rs.fieldIndex(QStringLiteral("id"));
        for (int r = 0; r < rs.recordCount(); ++r)
            ids << rs.valueAt(r, id);
        return ids;
    }
    // Hidden columns are skipped, so the result lists only the headers the user actually sees, in
    // column order.
    static QStringList gorunenBasliklar(QTableView* grid) {
        QStringList basliklar;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c)) basliklar << grid->model()->headerData(c, Qt::Horizontal).toString();
        return basliklar;
    }
    static QWidget* pencere(const char* ad) { return core::Pencereler::pencere(QString::fromLatin1(ad)); }
    // Windows that delete themselves on close are only destroyed once posted DeferredDelete events
    // are delivered. Flushing them lets a QPointer to the closed window become null.
    static void kapanmayiBekle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Only .xlsx files are counted, sorted by name, so the first entry is stable when exactly one
    // exists.
    QStringList disaAktarilanlar() const {
        return QDir(m_excel.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir m_excel;
    std::unique_ptr<platform::UiKaydedici> ui;
};

} // namespace

TEST_F(KasaListesiPenceresi, OpensOnTodaysRowsAndListsOnlyWhenAsked) {
    const QDate bugun = kasatest::bugun();
    const int tahsilat = kasaEkle(1250, bugun, QStringLiteral("Girdi"), QStringLiteral("Ayşe Yılmaz Gecikme Bedeli"));
    const int iade = kasaEkle(-2.5, bugun, QStringLiteral("Girdi"), QStringLiteral("Mehmet Kaya Geri Ödeme"));
    // Three rows fall on today, including a reset row, and one falls on the day before. Only
    // today's three should appear under the default choice.
    const int sifirlama = sifirlamaEkle(-1247.5, bugun);
    const int dun = kasaEkle(50, bugun.addDays(-1));

    frmKasaListe* w = ac();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tarvex Rorovuvav[Kasa Listesi]"));
    QComboBox* cmb = w->zamanSecici()->cmbsinirtur();
    EXPECT_EQ(cmb->currentIndex(), 0);
    EXPECT_EQ(cmb->currentText(), QStringLiteral("Bugünkü Kayıtları"));
    // kasatest::bugun is 15 March 2024, a Friday, so the captions below are fixed.
    EXPECT_EQ(metin(w, "Label2"), QStringLiteral("15 Mart 2024 Cuma"));
    EXPECT_EQ(metin(w, "Label3"), QStringLiteral("Tarihdeki kayıtlar"));
    EXPECT_EQ(listelenenler(w), (QVariantList{tahsilat, iade, sifirlama}));
    EXPECT_EQ(metin(w, "lblBilgi"), QStringLiteral("Toplam 3 adet kayıt listelendi"));
    // The total is 1250 - 2.5 = 1247.50. Adding the reset row of -1247.5 would give 0,00. The
    // label has no thousands separator, unlike the grid's amount column.
    EXPECT_EQ(metin(w, "lblToplam"), QStringLiteral("1247,50 TL")) << "collection less refund, no reset";

    auto* grid = bul<QTableView>(w, "DataGrid1");
    EXPECT_EQ(gorunenBasliklar(grid), (QStringList{"Miktar", "Bilgi", "Kullanıcı", "Tarih", "Açıklama"}));
    EXPECT_TRUE(grid->isColumnHidden(0)) << "id";
    // Column 1 is Miktar because column 0 holds the hidden id. The delegate on that column adds
    // thousands separators and the TL suffix.
    const QModelIndex miktar = grid->model()->index(0, 1);
    auto* delege = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForIndex(miktar));
    ASSERT_NE(delege, nullptr);
    EXPECT_EQ(delege->displayText(miktar.data(), QLocale()), QStringLiteral("1.250,00 TL"));
    EXPECT_EQ(delege->displayText(grid->model()->index(1, 1).data(), QLocale()), QStringLiteral("-2,50 TL"));
    // Column 4 is the date, shown as dd.MM.yyyy.
    EXPECT_EQ(grid->model()->index(0, 4).data().toString(), QStringLiteral("15.03.2024"));

    // A picker change moves the caption only; F5 lists.
    sec(w, 4);
    // Choice 4 is the date range. Its lower picker is set to 12 March, with the upper picker still
    // at today.
    w->zamanSecici()->alt()->setDate(bugun.addDays(-3));
    EXPECT_EQ(metin(w, "Label2"), QStringLiteral("12 Mart 2024 Salı ile"));
    EXPECT_EQ(metin(w, "Label3"), QStringLiteral("15 Mart 2024 Cuma arasındaki kayıtlar"));
    // The list still holds three rows, which shows that changing a picker does not re-query.
    EXPECT_EQ(listelenenler(w).size(), 3);
    QTest::keyClick(grid, Qt::Key_F5);
    EXPECT_EQ(listelenenler(w), (QVariantList{tahsilat, iade, sifirlama, dun}));
    EXPECT_EQ(metin(w, "lblBilgi"), QStringLiteral("Toplam 4 adet kayıt listelendi"));
    // With the range covering 12 to 15 March, the total is 1250 - 2.5 + 50 = 1297.50. The reset
    // row is still excluded.
    EXPECT_EQ(metin(w, "lblToplam"), QStringLiteral("1297,50 TL"));
    ekranGoruntusuKaydet(*w, QStringLiteral("frmKasaListe"));

    // Enter lists as the default button does; F1 opens the window's help page.
    const int yeni = kasaEkle(3, bugun);
    // The new row dated today only appears after Enter in the lower picker lists again, which
    // raises the count from 4 to 5.
    QTest::keyClick(w->zamanSecici()->alt(), Qt::Key_Return);
    EXPECT_EQ(listelenenler(w).size(), 5);
    EXPECT_TRUE(listelenenler(w).contains(yeni));
    QTest::keyClick(grid, Qt::Key_F1);
    // F1 must raise exactly one OpenUrl request, and its target must end with the window's page
    // name.
    const auto adresler = ui->requests(platform::Ui::Kind::OpenUrl);
    ASSERT_EQ(adresler.size(), 1);
    EXPECT_TRUE(adresler.first().target.endsWith(QStringLiteral("sayfa=frmKasaListe")))
        << adresler.first().target.toStdString();
}

TEST_F(KasaListesiPenceresi, EachPeriodKindListsItsFirstAndLastDayButNotTheDaysAround) {
    // The clock stands at Friday 15 March 2024; the working period is set from its end to its start.
    m_ayarlar.baslangic = QDate(2024, 6, 14);
    // The end date is earlier than the start. Case 5 expects the list to run from the earlier date
    // to the later one.
    m_ayarlar.bitis = QDate(2023, 9, 11);
    struct Durum {
        const char* ad;
        int sira;
        std::function<void(frmKasaListe*)> hazirla;
        QDate bas, son;
    };
    const auto tarih = [](frmKasaListe* w, QDate alt, QDate ust, QDate ayYil) {
        w->zamanSecici()->alt()->setDate(alt);
        w->zamanSecici()->ust()->setDate(ust);
        w->zamanSecici()->ay_yil()->setDate(ayYil);
    };
    const QDate hicbiri;
    // Every case inserts 1 on the day before, 2 on the first day, 4 on the last day and 8 on the
    // day after. A total of 6 therefore proves both edges are included and both neighbours
    // excluded, since either neighbour would add 1 or 8. The week runs Monday 11 to Sunday 17
    // March. February 2024 ends on the 29th because 2024 is a leap year.
    const Durum durumlar[] = {
        {"today", 0, nullptr, QDate(2024, 3, 15), QDate(2024, 3, 15)},
        {"this week", 1, nullptr, QDate(2024, 3, 11), QDate(2024, 3, 17)},
        {"a month, always of this year", 2, [&](frmKasaListe* w) { tarih(w, hicbiri, hicbiri, QDate(2022, 2, 10)); },
         QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"a year", 3, [&](frmKasaListe* w) { tarih(w, hicbiri, hicbiri, QDate(2023, 6, 10)); }, QDate(2023, 1, 1),
         QDate(2023, 12, 31)},
        {"a range given backwards", 4,
         [&](frmKasaListe* w) { tarih(w, QDate(2024, 3, 20), QDate(2024, 3, 5), hicbiri); }, QDate(2024, 3, 5),
         QDate(2024, 3, 20)},
        {"the working period, swapped", 5, nullptr, QDate(2023, 9, 11), QDate(2024, 6, 14)},
    };
    for (const Durum& d : durumlar) {
        calistir(QStringLiteral("delete from kasa"));
        kasaEkle(1, d.bas.addDays(-1));
        const int ilk = kasaEkle(2, d.bas);
        // For a one-day period the first and last day are the same, so no separate last-day row is
        // added. The expected list is then just the first row and the total is 2,00.
        const int son = d.son == d.bas ? ilk : kasaEkle(4, d.son);
        kasaEkle(8, d.son.addDays(1));

        frmKasaListe* w = ac();
        ASSERT_NE(w, nullptr);
        // Cases without a hazirla step list as soon as the choice is made, with no button click.
        sec(w, d.sira);
        if (d.hazirla) {
            d.hazirla(w); // a picker change moves the period; the list waits for the button
            QTest::mouseClick(bul<QPushButton>(w, "btnGoster"), Qt::LeftButton);
        }
        const QVariantList beklenen = son == ilk ? QVariantList{ilk} : QVariantList{ilk, son};
        EXPECT_EQ(listelenenler(w), beklenen) << d.ad;
        EXPECT_EQ(metin(w, "lblToplam"), son == ilk ? QStringLiteral("2,00 TL") : QStringLiteral("6,00 TL")) << d.ad;
        // Each pass deletes its window before the next pass clears the table and opens a new one.
        delete w;
    }

    // One date: the range box unticked takes the first picker alone and renames the entry until ticked again.
    calistir(QStringLiteral("delete from kasa"));
    const int gun = kasaEkle(2, QDate(2024, 3, 7));
    kasaEkle(1, QDate(2024, 3, 8));
    kasaEkle(1, QDate(2024, 3, 6));
    frmKasaListe* w = ac();
    ASSERT_NE(w, nullptr);
    sec(w, 4);
    // The range is given as 7 March to 1 March. With the box unticked, only the first picker's day
    // should count.
    tarih(w, QDate(2024, 3, 7), QDate(2024, 3, 1), hicbiri);
    QCheckBox* tektrh = bul<QCheckBox>(w, "tektrh");
    QTest::mouseClick(tektrh, Qt::LeftButton);
    ASSERT_FALSE(tektrh->isChecked());
    EXPECT_EQ(w->zamanSecici()->cmbsinirtur()->itemText(4), QStringLiteral("Bu Tarih"));
    EXPECT_EQ(metin(w, "Label3"), QStringLiteral("Tarihdeki kayıtlar"));
    QTest::mouseClick(bul<QPushButton>(w, "btnGoster"), Qt::LeftButton);
    // Only the 7 March row is listed. The rows on the 6th and 8th show that neither a range nor
    // its neighbours were used.
    EXPECT_EQ(listelenenler(w), (QVariantList{gun}));
    QTest::mouseClick(tektrh, Qt::LeftButton);
    EXPECT_EQ(w->zamanSecici()->cmbsinirtur()->itemText(4), QStringLiteral("Tarih Aralığındaki Kayıtlar"));

    // All rows: no date limit.
    sec(w, 6);
    EXPECT_EQ(listelenenler(w).size(), 3);
    EXPECT_EQ(metin(w, "Label2"), QStringLiteral("Tarih sınırlaması yok"));
    EXPECT_EQ(metin(w, "Label3"), QString());
    EXPECT_EQ(metin(w, "lblToplam"), QStringLiteral("4,00 TL"));
}

TEST_F(KasaListesiPenceresi, ExcelExportWritesTitleHeadersAndTheListedRows) {
    // The description and user name are padded with spaces, and the export is expected to write
    // them trimmed.
    kasaEkle(1234.5, QDate(2024, 3, 1), QStringLiteral("Girdi"), QStringLiteral("  Ayşe Yılmaz Gecikme Bedeli  "),
             QStringLiteral(" Ali Veli(ali) "));
    kasaEkle(-7.25, QDate(2024, 3, 15), QStringLiteral("Girdi"), QStringLiteral("Mehmet Kaya Geri Ödeme"));
    sifirlamaEkle(-1227.25, QDate(2024, 3, 15));
    frmKasaListe* w = ac();
    ASSERT_NE(w, nullptr);
    sec(w, 6);
    // Choice 6 lists all three rows first, because the export writes exactly the rows that are
    // listed.
    QTest::keyClick(bul<QTableView>(w, "DataGrid1"), Qt::Key_F7);

    ASSERT_EQ(disaAktarilanlar().size(), 1);
    ASSERT_EQ(ui->requests(platform::Ui::Kind::OpenDocument).size(), 1) << "the workbook is handed to the desktop";
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(QDir(m_excel.path()).filePath(disaAktarilanlar().first()))) << r.hata().toStdString();
    ASSERT_TRUE(r.sayfaSec(1));
    // Row 1 is the title, row 2 the headers and rows 3 to 5 the three records. The six columns are
    // the five visible grid columns plus a leading row number.
    ASSERT_EQ(r.satirSayisi(), 5);
    ASSERT_EQ(r.sutunSayisi(), 6);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(r.metin(1, c), QStringLiteral("Kasa Listesi")) << "merged title, column " << c;
    const QStringList basliklar{"Sıra No", "Miktar", "Bilgi", "Kullanıcı", "Tarih", "Açıklama"};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(r.metin(2, c), basliklar.at(c - 1));

    struct Satir {
        const char* miktar;
        double deger;
        const char* girdi;
        const char* kullanici;
        QDate tarih;
        const char* bilgi;
    };
    // The reset row is written with Çıktı and a fixed description, and the amounts carry the same
    // format as in the grid.
    const Satir satirlar[] = {
        {"1.234,50 TL", 1234.5, "Girdi", "Ali Veli(ali)", QDate(2024, 3, 1), "Ayşe Yılmaz Gecikme Bedeli"},
        {"-7,25 TL", -7.25, "Girdi", "Ali Veli(ali)", QDate(2024, 3, 15), "Mehmet Kaya Geri Ödeme"},
        {"-1.227,25 TL", -1227.25, "Çıktı", "Ali Veli(ali)", QDate(2024, 3, 15), "Kasa Sıfırlama İşlemi"},
    };
    for (int i = 0; i < 3; ++i) {
        const Satir& s = satirlar[i];
        // Data starts on sheet row 3, and Sıra No counts from 1.
        const int satir = i + 3;
        EXPECT_EQ(r.hucre(satir, 1).deger.toInt(), i + 1) << "row " << satir;
        // The amount cell is stored as a number but shows its formatted text. The date cell below
        // is stored as a date.
        EXPECT_EQ(r.hucre(satir, 2).tur, ExcelHucre::Tur::Sayi) << "row " << satir;
        EXPECT_DOUBLE_EQ(r.hucre(satir, 2).deger.toDouble(), s.deger) << "row " << satir;
        EXPECT_EQ(r.metin(satir, 2), QString::fromUtf8(s.miktar)) << "row " << satir;
        EXPECT_EQ(r.metin(satir, 3), QString::fromUtf8(s.girdi)) << "row " << satir;
        EXPECT_EQ(r.metin(satir, 4), QString::fromUtf8(s.kullanici)) << "row " << satir;
        EXPECT_EQ(r.hucre(satir, 5).tur, ExcelHucre::Tur::Tarih) << "row " << satir;
        EXPECT_EQ(r.metin(satir, 5), s.tarih.toString(QStringLiteral("dd.MM.yyyy"))) << "row " << satir;
        EXPECT_EQ(r.metin(satir, 6), QString::fromUtf8(s.bilgi)) << "row " << satir;
    }
}

TEST_F(KasaListesiPenceresi, EscStopsTheExportWithTheRowsWrittenAndTheCloseBoxDoesNot) {
    for (int i = 0; i < 30; ++i)
        kasaEkle(i + 1, kasatest::bugun());
    frmKasaListe* w = ac();
    ASSERT_NE(w, nullptr);
    auto* grid = bul<QTableView>(w, "DataGrid1");
    QPointer<frmKasaListe> izlenen(w);

    // The close box while the export runs: the window stays and every row is written.
    bool denendi = false;
    // The zero timer only fires if the export handles events while it runs, so denendi proves the
    // check happened in the middle of the export. During export the frame is shown, the list
    // button is disabled and close is refused.
    QTimer::singleShot(0, w, [&] {
        denendi = true;
        EXPECT_TRUE(w->cerceve()->isVisible());
        EXPECT_FALSE(bul<QPushButton>(w, "btnGoster")->isEnabled());
        EXPECT_FALSE(w->close());
    });
    QTest::keyClick(grid, Qt::Key_F7);
    ASSERT_TRUE(denendi);
    ASSERT_TRUE(izlenen);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(bul<QPushButton>(w, "btnGoster")->isEnabled());
    ASSERT_EQ(disaAktarilanlar().size(), 1);
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(QDir(m_excel.path()).filePath(disaAktarilanlar().first())));
    ASSERT_TRUE(r.sayfaSec(1));
    // All 30 rows were written, plus the title and header rows, for 32.
    EXPECT_EQ(r.satirSayisi(), 32);
    r.kapat();

    // Esc during the next export stops it after the row in which it came; the rows so far are saved and opened.
    for (const QString& ad : disaAktarilanlar())
        QFile::remove(QDir(m_excel.path()).filePath(ad));
    // Recorded requests are cleared so the OpenDocument count below covers only the second export.
    ui->clear();
    QTimer::singleShot(0, w, [&] {
        // Both keys are sent from inside the running export. F5 must not re-list, and Esc stops
        // the export once the current row is written.
        QTest::keyClick(grid, Qt::Key_F5); // ignored while the frame is shown
        QTest::keyClick(grid, Qt::Key_Escape);
    });
    QTest::keyClick(grid, Qt::Key_F7);
    // Once stopped, the frame is hidden, the window stays open and the partial workbook is still
    // handed to the desktop.
    EXPECT_TRUE(w->cerceve()->isHidden());
    EXPECT_TRUE(izlenen) << "Esc during the export only stops it";
    ASSERT_EQ(ui->requests(platform::Ui::Kind::OpenDocument).size(), 1);
    ASSERT_EQ(disaAktarilanlar().size(), 1);
    ASSERT_TRUE(r.ac(QDir(m_excel.path()).filePath(disaAktarilanlar().first())));
    ASSERT_TRUE(r.sayfaSec(1));
    EXPECT_EQ(r.satirSayisi(), 3) << "title, header and the one row written before the stop";
    EXPECT_EQ(r.metin(3, 1), QStringLiteral("1"));

    // A further Esc closes the window.
    QWidget* ana = pencere("frmMain");
    // No export is running now, so Esc closes the list. It was opened with kasaGoster false, so
    // frmMain is shown.
    QTest::keyClick(grid, Qt::Key_Escape);
    kapanmayiBekle();
    EXPECT_FALSE(izlenen);
    EXPECT_TRUE(ana->isVisible());
}

TEST_F(KasaListesiPenceresi, PrintAndExcelOnlyWithThePrintingRight) {
    kasaEkle(5, kasatest::bugun());
    struct Durum {
        const char* ad;
        bool yonetici;
        bool yazdirma;
        bool gorunur;
    };
    const Durum durumlar[] = {
        {"printing right", false, true, true},
        {"no printing right", false, false, false},
        {"administrator", true, false, true},
    };
    // The globals are set before each window opens, so the buttons should reflect each case's
    // rights.
    for (const Durum& d : durumlar) {
        core::yoneticiMi = d.yonetici;
        core::kullaniciYetki[8] = d.yazdirma;
        frmKasaListe* w = ac();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(dugme(w, "yazdir")->isVisible(), d.gorunur) << d.ad;
        EXPECT_EQ(dugme(w, "excel")->isVisible(), d.gorunur) << d.ad;
        EXPECT_TRUE(dugme(w, "kapat")->isVisible()) << d.ad;
        ui->clear();
        auto* grid = bul<QTableView>(w, "DataGrid1");
        QTest::keyClick(grid, Qt::Key_P, Qt::ControlModifier); // printing waits for the preview window
        QTest::keyClick(grid, Qt::Key_F7);
        // Only one request is expected, from the export's OpenDocument, and only when the buttons
        // are visible. Without the right, Ctrl+P and F7 do nothing.
        EXPECT_EQ(ui->count(), d.gorunur ? 1 : 0) << d.ad;
        EXPECT_EQ(disaAktarilanlar().size(), d.gorunur ? 1 : 0) << d.ad;
        // Exported files are removed after each pass so the next pass's count starts at zero.
        for (const QString& ad : disaAktarilanlar())
            QFile::remove(QDir(m_excel.path()).filePath(ad));
        EXPECT_TRUE(w->isVisible()) << d.ad;
        delete w;
    }
}

TEST_F(KasaListesiPenceresi, ClosingShowsTheWindowThatOpenedIt) {
    enum class Nasil { Esc, Dugme, KapatmaKutusu };
    struct Durum {
        bool kasaGoster;
        Nasil nasil;
    };
    // The cases cover Esc with both values of kasaGoster, the Kapat action with true and the close
    // box with false.
    for (const Durum d : {Durum{true, Nasil::Esc}, Durum{false, Nasil::Esc}, Durum{true, Nasil::Dugme},
                          Durum{false, Nasil::KapatmaKutusu}}) {
        QWidget* ana = pencere("frmMain");
        QWidget* kasa = pencere("frmkasa");
        // Both candidate windows are hidden first, so their visibility afterwards shows which one
        // the list brought back.
        ana->hide();
        kasa->hide();
        QPointer<frmKasaListe> w = ac(d.kasaGoster);
        ASSERT_TRUE(w);
        switch (d.nasil) {
        case Nasil::Esc:
            QTest::keyClick(bul<QTableView>(w, "DataGrid1"), Qt::Key_Escape);
            break;
        case Nasil::Dugme:
            dugme(w, "kapat")->trigger();
            break;
        case Nasil::KapatmaKutusu:
            EXPECT_TRUE(w->close());
            break;
        }
        kapanmayiBekle();
        // Once deferred deletes are flushed, the QPointer is null only if the window deleted
        // itself while closing.
        EXPECT_FALSE(w) << "the list is unloaded as it closes";
        EXPECT_EQ(kasa->isVisible(), d.kasaGoster) << static_cast<int>(d.nasil);
        EXPECT_EQ(ana->isVisible(), !d.kasaGoster) << static_cast<int>(d.nasil);
    }
}
