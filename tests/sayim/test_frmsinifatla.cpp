// The class promotion: its rules on class texts and bounds, and the window driven as at the end of a school
// year: proposed bounds, preview, manual edit, blanking, apply with the guard and the archive option, the time of
// the last promotion, and an apply that fails.
#include "bulk/sayim/frmsinifatla.h"
#include "bulk/sayim/sinifatlama.h"
#include "platform/db/database.h"
#include "sayimortami.h"
#include "support/pencereyeyaz.h"
#include "widgets/ekrangoruntusu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QWindow>

using platform::Ui;

namespace {

// Each row gives a class text, its level, the bounds and the expected yeniSinif result. A level at
// the highest bound becomes the graduate text, so "12-A" with bounds 9 to 12 gives "Mezun". A
// level outside the bounds, a fractional one, or bounds with the lowest above the highest give
// "Değişiklik Yok". Only the leading number is raised: "1-10" becomes "2-10", and " 7B" keeps its
// leading blank.
TEST(SinifAtlama, OnlyTheLeadingLevelIsRaised) {
    struct Durum {
        const char* sinif;
        double duzey;
        int enKucuk, enBuyuk;
        const char* yeni;
    };
    const Durum durumlar[] = {
        {"9-A", 9, 0, 12, "10-A"},
        {"1-10", 1, 0, 12, "2-10"},
        {"5-5", 5, 0, 12, "6-5"},
        {"1-1", 1, 0, 12, "2-1"},
        {"1-2", 1, 0, 12, "2-2"},
        {" 7B", 7, 0, 12, " 8B"},
        {"12-A", 12, 9, 12, "Mezun"},
        {"13-A", 13, 9, 12, "Değişiklik Yok"},
        {"8-A", 8, 9, 12, "Değişiklik Yok"},
        {"Hazırlık 2010", 0, 0, 12, "Değişiklik Yok"},
        {"Hazırlık 2010", 0, 0, 0, "Mezun"},
        {"9.5-A", 9.5, 0, 12, "Değişiklik Yok"},
        {"-1-A", -1, 0, 12, "Değişiklik Yok"},
        {"10-A", 10, 11, 9, "Değişiklik Yok"}, // the lowest bound above the highest
        {"16-A", 16, 0, 15, "Değişiklik Yok"},
    };
    for (const Durum& d : durumlar) {
        // The third field of the row is left empty in every case; only the text and the level
        // vary.
        const sayim::SinifSatiri s{QString::fromUtf8(d.sinif), d.duzey, QString()};
        // The graduate text passed is "Mezun", so each row expecting "Mezun" is a graduating
        // class; a failure prints the class and its bounds.
        EXPECT_EQ(sayim::yeniSinif(s, d.enKucuk, d.enBuyuk, QStringLiteral("Mezun")), QString::fromUtf8(d.yeni))
            << d.sinif << " " << d.enKucuk << "-" << d.enBuyuk;
    }
}

// The proposals are whole levels kept within 0 to 15. For example, 20 is proposed as 15 and -2 as
// 0. A fractional level is cut down, so 9.7 gives 9. Levels 16 and 17 give 15 for both bounds.
TEST(SinifAtlama, ProposedBoundsAreWholeLevelsFrom0To15) {
    // Builds rows in which only the level is set.
    auto liste = [](std::initializer_list<double> duzeyler) {
        QVector<sayim::SinifSatiri> l;
        for (double d : duzeyler) l.append({QString(), d, QString()});
        return l;
    };
    struct Durum {
        QVector<sayim::SinifSatiri> siniflar;
        // Note the order: the highest bound comes before the lowest here, unlike the first test's
        // rows.
        int enBuyuk, enKucuk;
    };
    const Durum durumlar[] = {{liste({12, 9}), 12, 9},  {liste({20, 3}), 15, 3}, {liste({-2}), 0, 0},
                              {liste({9.7, 0.5}), 9, 0}, {liste({16, 17}), 15, 15}};
    for (const Durum& d : durumlar) {
        EXPECT_EQ(sayim::onerilenEnBuyuk(d.siniflar), d.enBuyuk);
        EXPECT_EQ(sayim::onerilenEnKucuk(d.siniflar), d.enKucuk);
    }
    // An empty list has no proposed highest bound.
    EXPECT_FALSE(sayim::onerilenEnBuyuk({}).has_value());
}

// The grid helpers below read by column: column 0 is the class, column 1 its level and column 2
// the planned new class.
class SinifAtlaTest : public sayimtest::SayimOrtami {
protected:
    // Gets the window from core::Pencereler by its name, sets beklemeMs to 0 before showing it,
    // and returns it. The tests call it again to reopen the window after Escape hides it.
    frmSinifAtla* ac() {
        auto* w = core::Pencereler::pencere<frmSinifAtla>(QStringLiteral("frmSinifAtla"));
        w->beklemeMs = 0;
        w->show();
        return w;
    }
    // Reads column c from top to bottom; every cell in that column must hold an item, since
    // QTableWidget::item gives null for an empty cell.
    static QStringList sutun(frmSinifAtla* w, int c) {
        QStringList l;
        for (int r = 0; r < w->gridSiniflar()->rowCount(); ++r) l << w->gridSiniflar()->item(r, c)->text();
        return l;
    }
    // The bounds are set by combo index; the expectations treat index n as level n (index 9 with
    // index 12 gives "Mezun" for 12-A).
    static void sinirlar(frmSinifAtla* w, int enKucuk, int enBuyuk) {
        w->cmbEnKucuk()->setCurrentIndex(enKucuk);
        w->cmbEnBuyuk()->setCurrentIndex(enBuyuk);
    }
    // Matches the class text exactly in column 0, and gives -1 when the class is not listed.
    static int satir(frmSinifAtla* w, const QString& sinif) {
        return sutun(w, 0).indexOf(sinif);
    }
    // The planned texts by class, in the order of the classes given.
    static QStringList yeniler(frmSinifAtla* w, const QStringList& siniflar) {
        QStringList l;
        for (const QString& s : siniflar) l << w->gridSiniflar()->item(satir(w, s), 2)->text();
        return l;
    }
    static QString sinifi(int uye) { return tek(QStringLiteral("select sinif from uye where id=?"), {uye}).toString(); }
    static bool arsivde(int uye) { return tek(QStringLiteral("select arsiv from uye where id=?"), {uye}).toBool(); }
    // Reads the registry value in which the time of the last promotion is stored; an empty result
    // means no time was stored.
    static QString degisiklik() {
        return core::regOku(core::Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Settings"), QStringLiteral("Change"));
    }
};

TEST_F(SinifAtlaTest, PromotesFromTheTopGraduatesAndArchives) {
    const int a12 = uyeEkle(QStringLiteral("12-A"));
    // The second argument marks the member as archived, and the third argument (used for 8-A
    // below) marks it as deleted.
    const int a12arsiv = uyeEkle(QStringLiteral("12-A"), true);
    const int a11 = uyeEkle(QStringLiteral("11-A"));
    const int b10 = uyeEkle(QStringLiteral("10-B"));
    const int c9 = uyeEkle(QStringLiteral("9-C"));
    // "9-c" is not listed as its own row (see the expected column 0), yet its member moves to
    // "10-C" with the "9-C" row.
    const int c9b = uyeEkle(QStringLiteral("9-c")); // the same class, another letter case
    const int a13 = uyeEkle(QStringLiteral("13-A"));
    uyeEkle(QStringLiteral("8-A"), false, true); // deleted: not listed
    // Every member is flagged before the window opens; the count below shows that opening the
    // window clears the flag on each member not deleted.
    calistir(QStringLiteral("update uye set sinifatladi=true"));

    frmSinifAtla* w = ac();
    EXPECT_EQ(w->lblDegisiklik()->text(), QStringLiteral("En Son Değişiklik yapılmadı"));
    // Classes are listed from the highest level down, each once; the deleted member's 8-A is
    // absent. The proposals 13 and 9 come from the levels present.
    EXPECT_EQ(sutun(w, 0), (QStringList{"13-A", "12-A", "11-A", "10-B", "9-C"}));
    EXPECT_EQ(sutun(w, 1), (QStringList{"13", "12", "11", "10", "9"}));
    EXPECT_EQ(w->cmbEnBuyuk()->currentText(), QStringLiteral("13"));
    EXPECT_EQ(w->cmbEnKucuk()->currentText(), QStringLiteral("9"));
    EXPECT_EQ(tek(QStringLiteral("select count(*) from uye where sinifatladi=true and silindi=false")).toInt(), 0);

    // With bounds 9 to 12 and graduation, 13-A lies above the range and is left alone, 12-A
    // becomes "Mezun", and each other class is raised one level, keeping its suffix.
    sinirlar(w, 9, 12);
    w->chkMezun()->setChecked(true);
    QTest::keyClick(w->gridSiniflar(), Qt::Key_F2);
    EXPECT_EQ(sutun(w, 2), (QStringList{"Değişiklik Yok", "Mezun", "12-A", "11-B", "10-C"}));
    ekranGoruntusuKaydet(*w, QStringLiteral("frmSinifAtla"));

    // The recorder is told in advance to answer Yes. F6 then asks the Critical guard question and
    // shows the count, so exactly two boxes are recorded.
    m_ui->answerButton(Ui::Yes);
    QTest::keyClick(w->gridSiniflar(), Qt::Key_F6);
    ASSERT_EQ(m_ui->count(), 2);
    EXPECT_EQ(m_ui->requests().at(0).text, QStringLiteral("En Son Değişiklik yapılmadı\r\nİşleme devam ederseniz çok "
                                                         "sayıda kayıt etkilenecek\r\nDevam etmek istiyormusunuz?"));
    EXPECT_EQ(m_ui->requests().at(0).icon, Ui::Icon::Critical);
    // Four classes changed (12-A, 11-A, 10-B and 9-C), while 13-A kept "Değişiklik Yok".
    EXPECT_EQ(m_ui->last().text, QStringLiteral(" 4 adet sınıfta değişiklik yapıldı"));
    EXPECT_EQ(sinifi(a12), QStringLiteral("Mezun"));
    // Graduates are archived because the graduate box was checked.
    EXPECT_TRUE(arsivde(a12));
    EXPECT_EQ(sinifi(a12arsiv), QStringLiteral("12-A")) << "archived members are never moved";
    // 11-A becomes 12-A and stays there: the 12-A row had already moved its own members, so the
    // newly arrived 12-A members are not graduated in the same apply.
    EXPECT_EQ(sinifi(a11), QStringLiteral("12-A"));
    EXPECT_FALSE(arsivde(a11));
    EXPECT_EQ(sinifi(b10), QStringLiteral("11-B"));
    EXPECT_EQ(sinifi(c9), QStringLiteral("10-C"));
    EXPECT_EQ(sinifi(c9b), QStringLiteral("10-C"));
    EXPECT_EQ(sinifi(a13), QStringLiteral("13-A"));
    EXPECT_EQ(tek(QStringLiteral("select count(*) from uye where sinifatladi=true and silindi=false")).toInt(), 0);
    // The stored time has the form day.month.year-hours:minutes:seconds.
    EXPECT_EQ(degisiklik(), QStringLiteral("14.06.2024-16:45:30"));
    // The grid is read again, column 2 empty; a second apply changes nothing.
    EXPECT_EQ(sutun(w, 0), (QStringList{"13-A", "12-A", "11-B", "10-C", "Mezun"}));
    EXPECT_EQ(sutun(w, 2), (QStringList{"", "", "", "", ""}));
    // Apply does not refresh the label; only a reopened window shows the stored time.
    EXPECT_EQ(w->lblDegisiklik()->text(), QStringLiteral("En Son Değişiklik yapılmadı"));
    m_ui->clear();
    m_ui->answerButton(Ui::Yes);
    // The toolbar action "uygula" applies as F6 does; with column 2 empty, zero classes change.
    w->findChild<QToolBar*>(QStringLiteral("bar"))->findChild<QAction*>(QStringLiteral("uygula"))->trigger();
    EXPECT_EQ(m_ui->last().text, QStringLiteral(" 0 adet sınıfta değişiklik yapıldı"));

    // Reopened: the time of the last promotion.
    QTest::keyClick(w->gridSiniflar(), Qt::Key_Escape);
    // Escape hides the window rather than leaving it shown.
    EXPECT_FALSE(w->isVisible());
    w = ac();
    EXPECT_EQ(w->lblDegisiklik()->text(), QStringLiteral("En Son Değişiklik:14.06.2024-16:45:30"));
}

// With bounds 9 to 10, 10-A graduates while 9-A and 9-B are raised to 10-A and 10-B, as the first
// check shows.
TEST_F(SinifAtlaTest, EditedBlankedAndCrossedRows) {
    const int a10 = uyeEkle(QStringLiteral("10-A"));
    const int a9 = uyeEkle(QStringLiteral("9-A"));
    const int b9 = uyeEkle(QStringLiteral("9-B"));
    frmSinifAtla* w = ac();
    sinirlar(w, 9, 10);
    QTest::keyClick(w->gridSiniflar(), Qt::Key_F2);
    const QStringList siniflar{"10-A", "9-A", "9-B"};
    EXPECT_EQ(yeniler(w, siniflar), (QStringList{"Mezun", "10-A", "10-B"}));
    // 10-A edited by hand to 9-A; 9-B blanked.
    w->gridSiniflar()->setCurrentCell(satir(w, QStringLiteral("10-A")), 2);
    // F5 asks for a new text in a box titled "Değiştir" that offers the current plan as its
    // default; the answer " 9-A " is stored trimmed as "9-A".
    m_ui->answerText(QStringLiteral(" 9-A "));
    QTest::keyClick(w->gridSiniflar(), Qt::Key_F5);
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Değiştir"));
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Yeni Sınıf/Grubu Giriniz"));
    EXPECT_EQ(m_ui->last().defaultText, QStringLiteral("Mezun"));
    // The current cell is in column 0, yet F9 still blanks that row's planned text.
    w->gridSiniflar()->setCurrentCell(satir(w, QStringLiteral("9-B")), 0);
    QTest::keyClick(w->gridSiniflar(), Qt::Key_F9);
    EXPECT_EQ(yeniler(w, siniflar), (QStringList{"9-A", "10-A", ""}));

    m_ui->clear();
    m_ui->answerButton(Ui::Yes);
    QTest::keyClick(w->gridSiniflar(), Qt::Key_F6);
    // Only two classes change, because the blanked row is skipped.
    EXPECT_EQ(m_ui->last().text, QStringLiteral(" 2 adet sınıfta değişiklik yapıldı"));
    // The 10-A and 9-A rows cross: each member moves once, so a10 does not go on to 10-A.
    EXPECT_EQ(sinifi(a10), QStringLiteral("9-A")) << "moved once, not again by the 9-A row";
    EXPECT_EQ(sinifi(a9), QStringLiteral("10-A"));
    EXPECT_EQ(sinifi(b9), QStringLiteral("9-B"));

    // The lowest bound above the highest: nothing changes, no time stored.
    calistir(QStringLiteral("update uye set sinif='10-A' where id=?"), {a9});
    // The stored time is deleted so that the empty check below proves this apply stored none.
    core::regSil(core::Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Settings"), QStringLiteral("Change"));
    // The lowest bound 10 lies above the highest bound 9, so every row is left unchanged and zero
    // classes are counted.
    sinirlar(w, 10, 9);
    QTest::keyClick(w->gridSiniflar(), Qt::Key_F2);
    EXPECT_EQ(sutun(w, 2), (QStringList{"Değişiklik Yok", "Değişiklik Yok", "Değişiklik Yok"}));
    m_ui->clear();
    m_ui->answerButton(Ui::Yes);
    QTest::keyClick(w->gridSiniflar(), Qt::Key_F6);
    EXPECT_EQ(m_ui->last().text, QStringLiteral(" 0 adet sınıfta değişiklik yapıldı"));
    EXPECT_TRUE(degisiklik().isEmpty());

    // Missing bounds or graduate group: the preview stops with its message.
    w->cmbEnKucuk()->setCurrentIndex(-1);
    m_ui->clear();
    QTest::keyClick(w->gridSiniflar(), Qt::Key_F2);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Lütfen En Küçük Sınıf Düzeyini Seçiniz"));
    EXPECT_EQ(m_ui->last().icon, Ui::Icon::Critical);
    sinirlar(w, 9, 10);
    // An empty graduate box also stops the preview, with its own message.
    w->txtMezun()->clear();
    QTest::keyClick(w->gridSiniflar(), Qt::Key_F2);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Lütfen Mezun Olacak Sınıfın aktarılacağı Grubu giriniz"));
}

// The trigger aborts any update that sets a class to '10-C', so the 9-C row fails. Rows go from
// the top, so 12-A and 11-A are handled first. Their unchanged classes, the cleared flags and the
// missing time show that the whole apply is undone.
TEST_F(SinifAtlaTest, AFailedApplyChangesNothing) {
    const int a12 = uyeEkle(QStringLiteral("12-A"));
    const int a11 = uyeEkle(QStringLiteral("11-A"));
    const int c9 = uyeEkle(QStringLiteral("9-C"));
    {
        // The trigger is created over a separate connection, closed at the end of the block,
        // before the window opens.
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.database()->exec(QStringLiteral("CREATE TRIGGER bozuk BEFORE UPDATE ON uye WHEN NEW.sinif = '10-C' "
                                           "BEGIN SELECT RAISE(ABORT, 'uye kilitli'); END"));
    }
    frmSinifAtla* w = ac();
    QTest::keyClick(w->gridSiniflar(), Qt::Key_F2);
    m_ui->answerButton(Ui::Yes);
    QTest::keyClick(w->gridSiniflar(), Qt::Key_F6);
    // Two boxes are recorded: the guard question, then the error box titled "Hata" carrying the
    // code SinifAtla02.
    ASSERT_EQ(m_ui->count(), 2);
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Hata"));
    EXPECT_TRUE(m_ui->last().text.startsWith(QStringLiteral("Hata Kodu:SinifAtla02")));
    EXPECT_EQ(sinifi(a12), QStringLiteral("12-A"));
    EXPECT_EQ(sinifi(a11), QStringLiteral("11-A"));
    EXPECT_EQ(sinifi(c9), QStringLiteral("9-C"));
    EXPECT_EQ(tek(QStringLiteral("select count(*) from uye where sinifatladi=true")).toInt(), 0);
    EXPECT_TRUE(degisiklik().isEmpty());
    // After the failure, calisiyor reports the window as no longer running.
    EXPECT_FALSE(w->calisiyor());
}

// With the table renamed, reading the class list fails on open: an error box is shown, the grid
// stays empty and no highest bound is chosen.
TEST_F(SinifAtlaTest, AnUnreadableClassListShowsTheErrorBox) {
    uyeEkle(QStringLiteral("5-A"));
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.database()->exec(QStringLiteral("ALTER TABLE uye RENAME TO uye_yedek"));
    }
    frmSinifAtla* w = ac();
    ASSERT_GE(m_ui->count(), 1);
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Hata"));
    EXPECT_EQ(w->gridSiniflar()->rowCount(), 0);
    EXPECT_EQ(w->cmbEnBuyuk()->currentIndex(), -1);
}

// A new class text longer than the member's class column: the preview names its row, the apply refuses it and
// changes nothing; the graduate group box takes no more than the column.
TEST_F(SinifAtlaTest, ClassTextsLongerThanTheColumnAreNamedAndRefused) {
    // "9-Fen Bil." fills the 10-character column exactly, and raising it gives the 11-character
    // "10-Fen Bil.".
    const int fen = uyeEkle(QStringLiteral("9-Fen Bil."));
    const int a12 = uyeEkle(QStringLiteral("12-A"));
    frmSinifAtla* w = ac();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QWindow* pencere = w->windowHandle();
    sinirlar(w, 9, 12);
    w->txtMezun()->clear();
    w->txtMezun()->setFocus();
    testdestek::pencereyeYaz(pencere, QStringLiteral("Mezunlar 2024"));
    // Typed text is cut at 10 characters by the graduate box.
    EXPECT_EQ(w->txtMezun()->text(), QStringLiteral("Mezunlar 2"));

    // The preview still fills column 2 for the over-long row, then warns once with each such row
    // as old==>new; "Mezunlar 2" fits.
    QTest::keyClick(pencere, Qt::Key_F2);
    EXPECT_EQ(yeniler(w, {"12-A", "9-Fen Bil."}), (QStringList{"Mezunlar 2", "10-Fen Bil."}));
    ASSERT_EQ(m_ui->count(), 1);
    EXPECT_EQ(m_ui->last().icon, Ui::Icon::Warning);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Yeni adı 10 karakterden uzun olan sınıflar uygulanamaz:\r\n"
                                                 "9-Fen Bil.==>10-Fen Bil.\r\n"
                                                 "Lütfen bu satırları düzenleyiniz veya temizleyiniz."));
    ekranGoruntusuKaydet(*w, QStringLiteral("frmSinifAtla_uzun"));

    // A row edited by hand beyond the column is refused as well; nothing is asked and nothing changes.
    w->gridSiniflar()->setCurrentCell(satir(w, QStringLiteral("12-A")), 2);
    // The F5 box takes a 13-character text without cutting it, unlike the graduate box.
    m_ui->answerText(QStringLiteral("Mezunlar 2024"));
    QTest::keyClick(pencere, Qt::Key_F5);
    m_ui->clear();
    QTest::keyClick(pencere, Qt::Key_F6);
    // Only the warning is recorded, so the guard question is never asked. It lists the rows in
    // grid order and nothing is written.
    ASSERT_EQ(m_ui->count(), 1);
    EXPECT_EQ(m_ui->last().icon, Ui::Icon::Warning);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Yeni adı 10 karakterden uzun olan sınıflar olduğu için değişiklikler "
                                                 "uygulanmadı:\r\n12-A==>Mezunlar 2024\r\n9-Fen Bil.==>10-Fen Bil.\r\n"
                                                 "Lütfen bu satırları düzenleyiniz veya temizleyiniz."));
    EXPECT_EQ(sinifi(fen), QStringLiteral("9-Fen Bil."));
    EXPECT_EQ(sinifi(a12), QStringLiteral("12-A"));
    EXPECT_TRUE(degisiklik().isEmpty());

    // Shortened by hand, both go through.
    m_ui->answerText(QStringLiteral("Mezun 2024"));
    QTest::keyClick(pencere, Qt::Key_F5);
    w->gridSiniflar()->setCurrentCell(satir(w, QStringLiteral("9-Fen Bil.")), 2);
    m_ui->answerText(QStringLiteral("10-Fen B."));
    QTest::keyClick(pencere, Qt::Key_F5);
    m_ui->clear();
    m_ui->answerButton(Ui::Yes);
    QTest::keyClick(pencere, Qt::Key_F6);
    EXPECT_EQ(m_ui->last().text, QStringLiteral(" 2 adet sınıfta değişiklik yapıldı"));
    EXPECT_EQ(sinifi(fen), QStringLiteral("10-Fen B."));
    EXPECT_EQ(sinifi(a12), QStringLiteral("Mezun 2024"));
}

} // namespace
