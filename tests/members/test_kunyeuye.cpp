// The reading-history card of a member driven headless: the reader option, live and archived members with one
// number, returned loans only and only the shown member's, the periods, sorting by the headers, rights, the
// print request, the Excel export read back, and the windows it opens from and closes to.
#include "core/kalicilik.h"
#include "members/frmkunyeuye.h"
#include "members/uyepencereleri.h"
#include "platform/excel/excelokuyucu.h"
#include "platform/ui/uikaydedici.h"
#include "uyeortam.h"
#include "widgets/ekrangoruntusu.h"
#include "widgets/excelyaz.h"
#include "widgets/uyariseridi.h"
#include "widgets/zamansecici.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using platform::Ui;
using platform::UiKaydedici;

namespace {

// The print preview as far as the card needs it: it notes what it was asked and what it read.
class OnizlemeYerine : public QWidget {
    Q_OBJECT
public:
    // Each requested report kind is appended, so two print requests on the same preview would show
    // up as two entries.
    QStringList istenen;
    // Stays -1 until a request arrives, and is set to -1 again when no record set is registered
    // under the card's form and query names at that moment.
    int satirSayisi = -1;
    QString numara, donem;
    // Q_INVOKABLE makes the method callable by name through Qt's meta-object system; everything it
    // notes is read while the request runs, so the values reflect the card as it stood when
    // printing was asked for.
    Q_INVOKABLE void iste(const QString& tur) {
        istenen << tur;
        // Reads the record set the card published for the report, which is how the print test sees
        // that two rows reached the printout.
        const auto rs = core::RaporKaynagi::kayitKumesi(QStringLiteral("frmKunyeUye"), QStringLiteral("adoAra"));
        satirSayisi = rs ? rs->recordCount() : -1;
        // The number comes from the card's k_numara property and the period from its Label2 text,
        // both read off the card that is open during the request.
        QWidget* kart = core::Pencereler::varsa(QStringLiteral("frmKunyeUye"));
        numara = kart->property("k_numara").toString();
        donem = kart->findChild<QLabel*>(QStringLiteral("Label2"))->text();
    }
};

// Fixture on the shared member environment: registers the member windows, a bare main window and
// the recording preview above, and offers helpers that seed books, copies and loans and drive the
// card.
class KunyeTest : public uyetest::UyeOrtami {
protected:
    void SetUp() override {
        UyeOrtami::SetUp();
        // The window title checked in the first test is built from this root, and the Auto List
        // setting is read back from under it.
        core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
        uyeler::uyePencereleriniKaydet();
        // The main window is a plain named widget, enough for the card to hide it while open and
        // show it again on close.
        core::Pencereler::kaydet(QStringLiteral("frmMain"), [] {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmMain"));
            return w;
        });
        // The report window frmRapor is built as an OnizlemeYerine, so the card's print requests
        // land in the recorder above.
        core::Pencereler::kaydet(QStringLiteral("frmRapor"), [] { return new OnizlemeYerine; });
    }
    // Adds a book and one copy of it and answers the copy's id, not the book's, because loans
    // refer to copies through kodlistId.
    qint32 kitap(const QString& barkod, const QString& adi, const QString& yazari, int sayfa) {
        calistir(
            QStringLiteral("insert into kitap (barkod, adi, yazari, turu, sayfa, silindi) values (?, ?, ?, 'Roman', "
                           "?, false)"),
            {barkod, adi, yazari, sayfa});
        const qint32 id = tek(QStringLiteral("select max(id) from kitap")).toInt();
        // The copy code is the barcode with "-1" appended, for example "0000000000001-1", and the
        // copy starts neither lent nor deleted.
        calistir(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, silindi) values (?, ?, false, false)"),
                 {id, barkod + QStringLiteral("-1")});
        return tek(QStringLiteral("select max(id) from kodlist")).toInt();
    }
    void odunc(qint32 kopya, qint32 uye, const QDate& verilis, bool geldi,
               const QString& veren = QStringLiteral("Ayşe")) {
        // The due date is always fifteen days after issue; geldi marks a returned loan, the only
        // kind the card lists.
        calistir(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, veren) values (?, ?, ?, "
                                "?, ?, ?)"),
                 {kopya, uye, verilis, verilis.addDays(15), geldi, veren});
    }
    // frmName is set before show, so the caller is known when the card opens; the last test shows
    // the card copying the caller's period and going back to it on close.
    frmKunyeUye* kart(const QString& frmName = QStringLiteral("frmMain")) {
        auto* w = core::Pencereler::pencere<frmKunyeUye>(QStringLiteral("frmKunyeUye"));
        w->frmName = frmName;
        w->show();
        return w;
    }
    // Answers column c of every row in the grid's model as display text: column 5 holds titles, 6
    // authors, 8 pages and 9 issue dates.
    static QStringList sutun(frmKunyeUye* w, int c) {
        QStringList l;
        auto* m = w->findChild<QTableView*>(QStringLiteral("gridListe"))->model();
        for (int r = 0; r < m->rowCount(); ++r)
            l << m->index(r, c).data().toString();
        return l;
    }
    // F5 on the card runs the search for whatever number is in the box.
    static void ara(frmKunyeUye* w, const QString& numara) {
        w->findChild<QLineEdit*>(QStringLiteral("txtAra"))->setText(numara);
        QTest::keyClick(w, Qt::Key_F5);
    }
    static QString etiket(QWidget* w, const char* ad) { return w->findChild<QLabel*>(QString::fromLatin1(ad))->text(); }
    // Index 5 is the period the print test reads back as "Tarih sınırlaması yok", and zamanAyarla
    // is given the same index; with it every seeded loan falls inside the range.
    static void tumKayitlar(frmKunyeUye* w) {
        w->zaman()->cmbsinirtur()->setCurrentIndex(5);
        w->zamanAyarla(5);
    }
    // Two members numbered 1234 (the live one and an archived one) with loans of three books.
    void kutuphane() {
        // The second member gets the same number 1234 but is archived, so a search for 1234 finds
        // the live one, and the archived one only once the live one is deleted.
        m_canli = uyeEkle(QStringLiteral("1234"), QStringLiteral("Ali"), QStringLiteral("12345678901"));
        m_arsiv = uyeEkle(QStringLiteral("1234"), QStringLiteral("Eski"), QString(), true);
        const qint32 a =
            kitap(QStringLiteral("0000000000001"), QStringLiteral("Çalıkuşu"), QStringLiteral("Reşat"), 420);
        const qint32 b =
            kitap(QStringLiteral("0000000000002"), QStringLiteral("İnce Memed"), QStringLiteral("Yaşar"), 380);
        const qint32 c =
            kitap(QStringLiteral("0000000000003"), QStringLiteral("Aylak Adam"), QStringLiteral("Yusuf"), 150);
        // Today is 15.03.2024 in this environment (the period test relies on it): loan a is issued
        // today, c one day earlier and b in January; of the live member's loans only a and b are
        // returned, and the archived member returned c.
        odunc(a, m_canli, QDate(2024, 3, 15), true);
        odunc(b, m_canli, QDate(2024, 1, 10), true, QStringLiteral("Zeki"));
        odunc(c, m_canli, QDate(2024, 3, 14), false);
        odunc(c, m_arsiv, QDate(2024, 3, 15), true);
    }
    // Ids of the two members, set by kutuphane and compared with the card's uyeId.
    qint32 m_canli = 0, m_arsiv = 0;
};

TEST_F(KunyeTest, ShowsTheLiveMemberAndOnlyItsReturnedLoans) {
    kutuphane();
    frmKunyeUye* w = kart();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tarvex Rorovuvav[Üye İnceleme]"));
    tumKayitlar(w);
    // The recorder keeps the message boxes and document-open requests made from here on, so
    // count() shows whether the card asked anything of the user.
    UiKaydedici ui;

    // With the reader option a scanned code turns into the number it stands for.
    m_ayarlar.isaretliler << QStringLiteral("chkBarkodUye");
    // With chkBarkodUye checked, the thirteen-digit scan 0000000012348 becomes 1234 without any
    // message, and the box then shows the converted number.
    ara(w, QStringLiteral("0000000012348"));
    EXPECT_EQ(ui.count(), 0);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("txtAra"))->text(), QStringLiteral("1234"));
    EXPECT_EQ(w->uyeId(), m_canli);
    EXPECT_EQ(etiket(w, "lblTC"), QStringLiteral("12345678901"));
    EXPECT_EQ(etiket(w, "lblAdi"), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(w->k_numara, QStringLiteral("1234"));
    // The live member's returned loans only: not the open one, not the archived member's.
    EXPECT_EQ(sutun(w, 5), (QStringList{QStringLiteral("Çalıkuşu"), QStringLiteral("İnce Memed")}));
    // Rows come newest issue first, 15.03.2024 before 10.01.2024; the open loan of 14.03 and the
    // archived member's loan are absent.
    EXPECT_EQ(sutun(w, 9), (QStringList{QStringLiteral("15.03.2024"), QStringLiteral("10.01.2024")}));
    // The count line counts the listed rows, two here.
    EXPECT_EQ(etiket(w, "lblBilgi"), QStringLiteral(" 2 adet Kitap okundu"));
    EXPECT_EQ(w->findChild<QTableView*>(QStringLiteral("gridListe"))->property("Caption").toString(),
              QStringLiteral("Üye Künyesi: Ali Kaya"));
    // A plain number stays as it is.
    ara(w, QStringLiteral("57"));
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("txtAra"))->text(), QStringLiteral("57"));

    // Without the option the code is looked up as it stands: nobody; the labels and the list empty, the caption
    // and the count line kept.
    m_ayarlar.isaretliler.clear();
    // Cleared so the one message expected below is counted alone.
    ui.clear();
    // Without the option the thirteen digits are searched for as a member number of their own,
    // which matches nobody.
    ara(w, QStringLiteral("0000000012348"));
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Üye Bul"));
    EXPECT_EQ(ui.last().text, QStringLiteral("Aradığınız Üye Bulunamadı"));
    EXPECT_TRUE(etiket(w, "lblAdi").isEmpty());
    EXPECT_TRUE(sutun(w, 5).isEmpty());
    EXPECT_EQ(etiket(w, "lblBilgi"), QStringLiteral(" 2 adet Kitap okundu"));
    EXPECT_EQ(w->k_numara, QStringLiteral("1234"));

    // The archived member alone is shown (with only its own loan); an empty box asks for a number.
    calistir(QStringLiteral("update uye set silindi=true where id=?"), {m_canli});
    ara(w, QStringLiteral("1234"));
    EXPECT_EQ(w->uyeId(), m_arsiv);
    // Only the archived member's own returned loan of the third book is listed.
    EXPECT_EQ(sutun(w, 5), QStringList{QStringLiteral("Aylak Adam")});
    ui.clear();
    // An empty search raises no message box; the card makes its warning strip flash instead.
    ara(w, QString());
    EXPECT_EQ(ui.count(), 0);
    auto* serit = w->findChild<widgets::uyariSeridi*>();
    EXPECT_TRUE(serit->yanipSoniyor());
    EXPECT_EQ(serit->mesaj()->text(), QStringLiteral("Üyenin Numarasını Giriniz"));
    w->reject();
}

TEST_F(KunyeTest, PeriodsAndSortingByTheHeaders) {
    kutuphane();
    frmKunyeUye* w = kart();
    // Today only.
    w->zaman()->cmbsinirtur()->setCurrentIndex(0);
    // Index 0 limits the list to today, 15.03.2024, so only Çalıkuşu, issued that day, is listed
    // and the January loan falls outside.
    w->zamanAyarla(0);
    ara(w, QStringLiteral("1234"));
    EXPECT_EQ(sutun(w, 5), QStringList{QStringLiteral("Çalıkuşu")});
    tumKayitlar(w);
    // After the period is widened an F5 is needed to list again; both returned loans come back.
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(sutun(w, 5).size(), 2);

    // Clicks are raised as sectionClicked signals on the grid's header, the signal a user's click
    // would emit.
    auto* baslik = w->findChild<QTableView*>(QStringLiteral("gridListe"))->horizontalHeader();
    auto* azalan = w->findChild<QRadioButton*>(QStringLiteral("optOlcut(1)"));
    // Without automatic listing a click only chooses the field and the direction.
    Q_EMIT baslik->sectionClicked(6);
    // Column 6 maps to the "Yazarı" field in cmbAlan.
    EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("cmbAlan"))->currentText(), QStringLiteral("Yazarı"));
    // A second click on the same column turns the direction to descending (optOlcut(1)), yet the
    // rows keep their order until F5.
    Q_EMIT baslik->sectionClicked(6);
    EXPECT_TRUE(azalan->isChecked());
    EXPECT_EQ(sutun(w, 6), (QStringList{QStringLiteral("Reşat"), QStringLiteral("Yaşar")}));
    QTest::keyClick(w, Qt::Key_F5);
    // F5 lists with the chosen field and direction: Yaşar before Reşat.
    EXPECT_EQ(sutun(w, 6), (QStringList{QStringLiteral("Yaşar"), QStringLiteral("Reşat")}));

    // With it, the clicks list at once: author ascending, descending, then pages still descending.
    w->findChild<QRadioButton*>(QStringLiteral("optOlcut(0)"))->setChecked(true);
    // Checking chkotoList writes 1 as "Auto List" under the current user's Settings key below the
    // root set in SetUp.
    w->findChild<QCheckBox*>(QStringLiteral("chkotoList"))->click();
    EXPECT_EQ(core::regSayiOku(core::Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Settings"),
                               QStringLiteral("Auto List")),
              1);
    // Clicking column 5 and then 6 keeps the ascending direction set above, so the author order is
    // Reşat, Yaşar at once.
    Q_EMIT baslik->sectionClicked(5);
    Q_EMIT baslik->sectionClicked(6);
    EXPECT_EQ(sutun(w, 6), (QStringList{QStringLiteral("Reşat"), QStringLiteral("Yaşar")}));
    Q_EMIT baslik->sectionClicked(6);
    EXPECT_EQ(sutun(w, 6), (QStringList{QStringLiteral("Yaşar"), QStringLiteral("Reşat")}));
    // A click on another column keeps the current direction, so pages come descending, 420 then
    // 380.
    Q_EMIT baslik->sectionClicked(8);
    EXPECT_EQ(sutun(w, 8), (QStringList{QStringLiteral("420"), QStringLiteral("380")}));
    // Saves a picture of the card in this state.
    ekranGoruntusuKaydet(*w, QStringLiteral("frmKunyeUye"));
    w->reject();
}

TEST_F(KunyeTest, RightsPrintingAndTheExcelSheet) {
    kutuphane();
    // With no administrator flag and every right cleared, the card hides both the print and the
    // Excel actions.
    core::yoneticiMi = false;
    core::kullaniciYetki.fill(false);
    frmKunyeUye* w = kart();
    auto* cubuk = w->findChild<QToolBar*>(QStringLiteral("toolform"));
    EXPECT_FALSE(cubuk->findChild<QAction*>(QStringLiteral("yazdir"))->isVisible());
    EXPECT_FALSE(cubuk->findChild<QAction*>(QStringLiteral("excel"))->isVisible());
    tumKayitlar(w);
    ara(w, QStringLiteral("1234"));
    // The recorder starts after the search, so only the two shortcuts are counted; neither raises
    // a message nor opens a document.
    UiKaydedici ui;
    QTest::keyClick(w, Qt::Key_F7);
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(ui.count(), 0);
    w->reject();

    // A new card is opened after granting right 8, and with that right alone both printing and the
    // export go through.
    core::kullaniciYetki[8] = true;
    w = kart();
    tumKayitlar(w);
    // An empty list is not printed.
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    EXPECT_EQ(ui.last().text, QStringLiteral("Yazdırılacak Kayıt Yok"));
    ara(w, QStringLiteral("1234"));
    // With two rows listed, the request reaches the preview window registered in SetUp.
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    auto* onizleme = static_cast<OnizlemeYerine*>(core::Pencereler::varsa(QStringLiteral("frmRapor")));
    ASSERT_NE(onizleme, nullptr);
    EXPECT_EQ(onizleme->istenen, QStringList{QStringLiteral("Üye Künyesi")});
    // The preview read two rows from the card's record set, the number 1234 and the period label
    // that index 5 gives.
    EXPECT_EQ(onizleme->satirSayisi, 2);
    EXPECT_EQ(onizleme->numara, QStringLiteral("1234"));
    EXPECT_EQ(onizleme->donem, QStringLiteral("Tarih sınırlaması yok"));

    // The export is written to a temporary folder; the folder is set back to empty right after the
    // key press so later tests do not write here.
    QTemporaryDir klasor;
    widgets::setExcelKlasoru(klasor.path());
    ui.clear();
    QTest::keyClick(w, Qt::Key_F7);
    widgets::setExcelKlasoru(QString());
    ASSERT_EQ(ui.count(), 1);
    // The export ends with one request to open the written workbook, whose path the recorder keeps
    // as target.
    ASSERT_EQ(ui.last().kind, Ui::Kind::OpenDocument);
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(ui.last().target)) << r.hata().toStdString();
    ASSERT_TRUE(r.sayfaSec(1));
    // Row 1 holds the caption with the number in brackets, row 2 the seven headers and rows 3 and
    // 4 the two loans in the listed order, hence four rows.
    EXPECT_EQ(r.metin(1, 1), QStringLiteral("Üye Künyesi: Ali Kaya(1234)"));
    const QStringList basliklar{"Sıra No", "Barkod", "Kitap Adı", "Yazarı", "Türü", "Sayfa", "Veriliş T."};
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(r.metin(2, c), basliklar.at(c - 1));
    EXPECT_EQ(r.satirSayisi(), 4);
    // Row 3 is Çalıkuşu, the most recent issue; row 4 is İnce Memed, with its issue date in column
    // 7.
    EXPECT_EQ(r.metin(3, 2), QStringLiteral("0000000000001"));
    EXPECT_EQ(r.metin(4, 3), QStringLiteral("İnce Memed"));
    EXPECT_EQ(r.metin(4, 7), QStringLiteral("10.01.2024"));
    w->reject();
}

TEST_F(KunyeTest, OpensFromTheMemberListsAndClosesToItsCaller) {
    // The list window is built here and its factory answers this same widget each time, so the
    // card finds these children by their object names.
    auto* liste = new QWidget;
    core::Pencereler::kaydet(QStringLiteral("frmUyeliste"), [liste] { return liste; });
    liste->setObjectName(QStringLiteral("frmUyeliste"));
    // The list's period runs from 01.09.2023 to 20.06.2024 with kind index 4.
    auto* alt = new QDateEdit(QDate(2023, 9, 1), liste);
    alt->setObjectName(QStringLiteral("alt"));
    auto* ust = new QDateEdit(QDate(2024, 6, 20), liste);
    ust->setObjectName(QStringLiteral("ust"));
    auto* tur = new QComboBox(liste);
    tur->setObjectName(QStringLiteral("cmbsinirtur"));
    // The combo holds the six period texts of ZamanSecici, so its indexes match the card's own
    // selector.
    tur->addItems(widgets::ZamanSecici::altiTur().metinler);
    tur->setCurrentIndex(4);
    // Opening it through Pencereler makes it the window the card looks up by frmName.
    core::Pencereler::pencere(QStringLiteral("frmUyeliste"));

    frmKunyeUye* w = kart(QStringLiteral("frmUyeliste"));
    // The card takes over the caller's period kind and both of its dates.
    EXPECT_EQ(w->zaman()->cmbsinirtur()->currentIndex(), 4);
    EXPECT_EQ(w->zaman()->baslangic(), QDate(2023, 9, 1));
    EXPECT_EQ(w->zaman()->bitis(), QDate(2024, 6, 20));
    // The list is hidden by hand; closing the card shows it again.
    liste->hide();
    w->reject();
    EXPECT_TRUE(liste->isVisible());

    // "Bugünkü Kayıtları" on the list: the card's range starts today.
    tur->setCurrentIndex(0);
    w = kart(QStringLiteral("frmUyeliste"));
    // With "today" chosen on the list, the start becomes 15.03.2024 while the end stays at the
    // list's upper date.
    EXPECT_EQ(w->zaman()->baslangic(), QDate(2024, 3, 15));
    EXPECT_EQ(w->zaman()->bitis(), QDate(2024, 6, 20));
    w->reject();

    // From the main window: the working period, and the main window again at the end.
    QWidget* ana = core::Pencereler::pencere(QStringLiteral("frmMain"));
    w = kart(QStringLiteral("frmMain"));
    // Opened from the main window, the card starts with kind index 4.
    EXPECT_EQ(w->zaman()->cmbsinirtur()->currentIndex(), 4);
    // The main window stays hidden while the card is open; Escape closes the card and brings it
    // back.
    EXPECT_FALSE(ana->isVisible());
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(ana->isVisible());
}

} // namespace

#include "test_kunyeuye.moc"
