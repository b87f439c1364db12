// The member label window: its list (members, blank labels, numbers of no member, removal, keys, edits), its
// layout and settings record, its label pages printed through the label sheet, the quick range, the export and
// the main window's "ubarkod".
#include "booklabels/etiketpencereleri.h"
#include "booklabels/frmbarkodrpr.h"
#include "core/ean13.h"
#include "core/kalicilik.h"
#include "kartortami.h"
#include "mainwindow/frmmain.h"
#include "membercards/frmbarkoduye.h"
#include "platform/excel/excelokuyucu.h"
#include "reports/frmrapor.h"
#include "reports/frmraporortami.h"
#include "support/kutudanayrilis.h"
#include "support/pdfokuma.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using platform::Ui;
using testdestek::PdfKelimesi;

namespace {

// Fixture for the member label window, built on the card fixture: it points the settings at
// m_ayarlar and registers the label windows, so the label sheet and the previews can be reached by
// name.
class BarkodUyeTest : public karttest::KartOrtami {
protected:
    void SetUp() override {
        KartOrtami::SetUp();
        // Runs after the base SetUp, and the source stays set for the whole test, so the window
        // reads its settings from m_ayarlar.
        core::Ayarlar::kaynakAyarla(&m_ayarlar);
        etiket::etiketPencereleriniKaydet();
    }
    void TearDown() override {
        KartOrtami::TearDown();
        // Cleared only after the base teardown, so the settings never point at m_ayarlar once the
        // fixture that owns it is gone.
        core::Ayarlar::kaynakAyarla(nullptr);
    }
    // Returns the window the registry holds under this name. The wait in ms is zeroed before the
    // window is shown, the same way the card fixture opens the designer.
    static frmBarkodUye* pencere() {
        auto* w = core::Pencereler::pencere<frmBarkodUye>(QStringLiteral("frmBarkodUye"));
        w->sinifBeklemesiMs = 0;
        w->show();
        return w;
    }
    // The quantity is written before the number, and then the add button is pressed, so each add
    // uses its own quantity. An empty number with the blank box ticked adds a blank label.
    static void ekle(frmBarkodUye* w, const QString& numara, const QString& miktar = QStringLiteral("1")) {
        w->kutu(QStringLiteral("txtMiktar"))->setText(miktar);
        w->kutu(QStringLiteral("txtBarkod"))->setText(numara);
        w->btnEkle_Click();
    }
    // Row 0 of the list is its header (column 1 reads "Barkod(Üye no)"), so member rows start at
    // 1.
    static QString hucre(frmBarkodUye* w, int satir, int sutun) { return w->listeHucresi(satir, sutun); }
    static QString satir(frmBarkodUye* w, int r) {
        QStringList l;
        for (int c = 0; c < 8; ++c) l << hucre(w, r, c);
        return l.join(u'|');
    }
    // Column 2 of the row is selected first, so the key reaches the list with that row current.
    static void tus(frmBarkodUye* w, int satir, Qt::Key k) {
        w->satirSec(satir, 2);
        QTest::keyClick(w->liste(), k);
    }
    static void yaz(frmBarkodUye* w, const char* ad, const QString& metin) {
        w->kutu(QString::fromLatin1(ad))->setText(metin);
    }
    // The settings the window reads while the fixture runs.
    raportest::TestAyarlari m_ayarlar;
    // The folder for the PDF pages the printing test writes; it is removed with the fixture.
    QTemporaryDir m_cikti;
};

TEST_F(BarkodUyeTest, TheListTakesMembersBlankLabelsAndNumbersOfNoMember) {
    // Number "12" is inserted twice; the rows the table expects carry id12, the first member's id.
    const int id12 = uye(QStringLiteral("12"), QStringLiteral("Ayşe"), QStringLiteral("Öztürk"), QStringLiteral("7-A"));
    uye(QStringLiteral("12"), QStringLiteral("İkinci"), QStringLiteral("Kayıt"));
    frmBarkodUye* w = pencere();
    EXPECT_EQ(hucre(w, 0, 1), QStringLiteral("Barkod(Üye no)"));
    EXPECT_EQ(w->liste()->model()->columnCount(), 8);

    // One add per step, checked right after it. Each step builds on the list the earlier steps
    // left.
    struct Adim {
        const char* numara;
        const char* miktar;
        bool bos;
        const char* mesaj;    // the warning, or nullptr
        int satirlar;         // rows afterwards
        int toplam;           // baskimiktar afterwards
        QString sonSatir;     // the row the add wrote or raised ("" : not checked)
        int hangi;
    };
    // The first five cells of a member row: its id, the number padded with zeros to 13 characters,
    // name, surname and class.
    const QString s12 = QString::number(id12) + QStringLiteral("|0000000000012|Ayşe|Öztürk|7-A|");
    // Trace: "4711" x2 has no member, so it gets a row with id -1 and "Düzenle" cells, total 2.
    // The same number x1 raises that row to 3 instead of adding another. "0012" finds member "12".
    // Each blank add is a new row of dashes. A quantity of 0 or -3, and an empty number without
    // the blank box, add nothing. Total: 3 + 3 + 1 + 1 = 8.
    const Adim adimlar[] = {
        {"4711", "2", false, nullptr, 1, 2, QStringLiteral("-1|0000000004711|Düzenle|Düzenle|Düzenle|2|R|Sil"), 1},
        {"4711", "1", false, nullptr, 1, 3, QStringLiteral("-1|0000000004711|Düzenle|Düzenle|Düzenle|3|R|Sil"), 1},
        {"0012", "1", false, nullptr, 2, 4, s12 + QStringLiteral("1|R|Sil"), 2},
        {"12", "2", false, nullptr, 2, 6, s12 + QStringLiteral("3|R|Sil"), 2},
        {"", "1", true, nullptr, 3, 7, QStringLiteral("0|-------|-------|-------|-------|1|R|Sil"), 3},
        {"", "1", true, nullptr, 4, 8, QStringLiteral("0|-------|-------|-------|-------|1|R|Sil"), 4},
        {"", "0", true, "Lütfen yazdırılacak miktarı giriniz", 4, 8, QString(), 0},
        {"55", "-3", false, "Lütfen yazdırılacak miktarı giriniz", 4, 8, QString(), 0},
        {"", "1", false, "Lütfen üye numarasını giriniz", 4, 8, QString(), 0},
    };
    for (const Adim& a : adimlar) {
        SCOPED_TRACE(std::string(a.numara) + " x " + a.miktar);
        m_ui->clear();
        // The blank box is set before every add, since each step states whether it is a blank add.
        w->chkBos()->setChecked(a.bos);
        ekle(w, QString::fromUtf8(a.numara), QString::fromLatin1(a.miktar));
        // Only Message requests are counted here, so a question that asks for input would not
        // match these checks.
        const auto mesajlar = m_ui->requests(Ui::Kind::Message);
        if (a.mesaj) {
            ASSERT_EQ(mesajlar.size(), 1);
            EXPECT_EQ(mesajlar[0].text, QString::fromUtf8(a.mesaj));
        } else {
            EXPECT_TRUE(mesajlar.isEmpty()) << "a number of no member is no failure";
        }
        EXPECT_EQ(w->listeVerisi().satirSayisi(), a.satirlar);
        EXPECT_EQ(w->baskimiktar(), a.toplam);
        if (a.hangi) {
            EXPECT_EQ(satir(w, a.hangi), a.sonSatir);
        }
    }
    // The first-start layout takes 78 labels a page, so 8 labels need 1 page.
    EXPECT_EQ(w->lblInfo()->text(), QStringLiteral("Toplam 8 Adet Barkod Etiketi 1 sayfada yazdırılacak"));
}

TEST_F(BarkodUyeTest, RemovalKeysAndCellEditsKeepTheTotal) {
    // The list starts as 1 x2, 2 x4, 3 x5, a total of 11. Unticking row 2 leaves 2 + 5 = 7.
    frmBarkodUye* w = pencere();
    ekle(w, QStringLiteral("1"), QStringLiteral("2"));
    ekle(w, QStringLiteral("2"), QStringLiteral("4"));
    ekle(w, QStringLiteral("3"), QStringLiteral("5"));
    w->isaretDegistir(2);
    ASSERT_EQ(w->baskimiktar(), 7);

    // Space on the unticked row 2 (quantity 4): ticked, total 11; again: back.
    tus(w, 2, Qt::Key_Space);
    // Space ticks row 2 again and adds its 4: 7 + 4 = 11.
    EXPECT_EQ(hucre(w, 2, 6), QStringLiteral("R"));
    EXPECT_EQ(w->baskimiktar(), 11);
    tus(w, 2, Qt::Key_Space);
    EXPECT_EQ(hucre(w, 2, 6), QStringLiteral("\u00A3"));
    EXPECT_EQ(w->baskimiktar(), 7);

    // Cell edits: the number column does nothing; a name loses its blanks; a quantity of an unticked row.
    struct Duzenleme {
        int sutun;
        const char* cevap;
        const char* beklenen;
        int toplam;
        int sorular;
    };
    // Row 2 holds number "2", which has no member. Column 1 asks nothing and keeps
    // "0000000000002". A name answer is trimmed. The class takes "8-C". Quantity 9 replaces 4, but
    // the row is unticked, so the total stays 7. An answer of "0" or "" leaves 9.
    const Duzenleme duzenlemeler[] = {
        {1, "99", "0000000000002", 7, 0}, {2, "  Mehmet  ", "Mehmet", 7, 1}, {4, "8-C", "8-C", 7, 1},
        {5, "9", "9", 7, 1},             {5, "0", "9", 7, 1},              {5, "", "9", 7, 1},
    };
    for (const Duzenleme& d : duzenlemeler) {
        SCOPED_TRACE(d.cevap);
        m_ui->clear();
        w->satirSec(2, d.sutun);
        // Answers are queued only for steps that expect a question; the count of Input requests
        // then shows whether the window asked.
        if (d.sorular) m_ui->answerText(QString::fromUtf8(d.cevap));
        w->hucreDuzenle();
        const auto sorular = m_ui->requests(Ui::Kind::Input);
        ASSERT_EQ(sorular.size(), d.sorular);
        if (d.sutun == 2) {
            EXPECT_EQ(sorular[0].text, QStringLiteral("Yeni Adı Düzenle"));
        }
        if (d.sutun == 5 && d.sorular) {
            EXPECT_EQ(sorular[0].title, QStringLiteral("Miktar Değiştir"));
        }
        EXPECT_EQ(hucre(w, 2, d.sutun), QString::fromUtf8(d.beklenen));
        EXPECT_EQ(w->baskimiktar(), d.toplam);
    }

    // Delete with no ticked row asks and removes nothing.
    w->toolKitapTurIsaret_ButtonClick(QStringLiteral("kaldir"));
    m_ui->clear();
    m_ui->answerButton(Ui::Yes);
    // After "kaldir" no row is ticked. Delete still asks its question, and even a Yes removes
    // nothing: 3 rows remain.
    tus(w, 1, Qt::Key_Delete);
    ASSERT_EQ(m_ui->requests(Ui::Kind::Message).size(), 1);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Seçilen tüm satırlar silinecek.Devam etmek istiyormusunuz?"));
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Sil"));
    EXPECT_EQ(w->listeVerisi().satirSayisi(), 3);

    // Rows 1 and 3 ticked (2 and 5), row 2 current and unticked: No keeps all, Yes removes 1 and 3.
    w->isaretDegistir(1);
    w->isaretDegistir(3);
    m_ui->answerButton(Ui::No);
    tus(w, 2, Qt::Key_Delete);
    EXPECT_EQ(w->listeVerisi().satirSayisi(), 3);
    m_ui->answerButton(Ui::Yes);
    // Yes removes the ticked rows 1 and 3, even though the current row is 2. The unticked "Mehmet"
    // row, now row 1, remains, with a total of 0.
    tus(w, 2, Qt::Key_Delete);
    ASSERT_EQ(w->listeVerisi().satirSayisi(), 1);
    EXPECT_EQ(hucre(w, 1, 2), QStringLiteral("Mehmet"));
    EXPECT_EQ(w->baskimiktar(), 0);

    // Backspace on a ticked row of 3 removes it without a question; the last row gone: empty list, total 0.
    ekle(w, QStringLiteral("7"), QStringLiteral("3"));
    // The new row 7 x3 is ticked, so it becomes row 2 and the total is 3.
    ASSERT_EQ(w->baskimiktar(), 3);
    m_ui->clear();
    // Backspace on the ticked row 2 removes it without any box: the request count stays 0.
    tus(w, 2, Qt::Key_Backspace);
    EXPECT_EQ(m_ui->count(), 0);
    EXPECT_EQ(w->baskimiktar(), 0);
    // Backspace on the remaining unticked row empties the list. The info label still reports 1
    // page for 0 labels.
    tus(w, 1, Qt::Key_Backspace);
    EXPECT_EQ(w->listeVerisi().satirSayisi(), 0);
    EXPECT_EQ(w->lblInfo()->text(), QStringLiteral("Toplam 0 Adet Barkod Etiketi 1 sayfada yazdırılacak"));
}

TEST_F(BarkodUyeTest, TheFindersAddIsCountedAtOnce) {
    uye(QStringLiteral("120"), QStringLiteral("Ali"), QStringLiteral("Veli"));
    frmBarkodUye* w = pencere();
    w->kutu(QStringLiteral("txtMiktar"))->setText(QStringLiteral("3"));
    QString numara = QStringLiteral("120");
    // Adds through the KayitAlici interface, as the finder does, with 3 in the quantity box. The
    // info label and the shared page count update at once.
    static_cast<core::KayitAlici*>(w)->listeyeekle(numara);
    EXPECT_EQ(w->lblInfo()->text(), QStringLiteral("Toplam 3 Adet Barkod Etiketi 1 sayfada yazdırılacak"));
    EXPECT_EQ(core::sayfaSayisi, 1);
}

TEST_F(BarkodUyeTest, TheLayoutFromTheFirstStartToTheA4Example) {
    // The layout values below are whole twips for lengths in mm, truncated. For example, 44 mm
    // gives 2494, 2 mm gives 113 and 30 mm gives 1700.
    frmBarkodUye* w = pencere();
    // First start: A3, label 44 × 31, dotted border, empty template.
    EXPECT_EQ(w->cmbKagitTur()->currentText(), QStringLiteral("A3"));
    EXPECT_EQ(w->kutu(QStringLiteral("txtEn"))->text(), QStringLiteral("297"));
    EXPECT_EQ(w->kutu(QStringLiteral("txtBrkdEn"))->text(), QStringLiteral("44"));
    EXPECT_EQ(w->kutu(QStringLiteral("txtBrkdBoy"))->text(), QStringLiteral("31"));
    EXPECT_EQ(w->cmbCizgi(), 0);
    EXPECT_EQ(w->lblKurum()->text(), QStringLiteral("Kurum Adınız"));
    // On the first-start A3 sheet a page takes 6 x 13 = 78 labels.
    EXPECT_EQ(w->lblBilgi()->text(), QStringLiteral(" 1 sayfada 6 x 13=78 Adet barkod yazdırılacak"));
    EXPECT_EQ(w->lblInfo()->text(), QStringLiteral("Toplam 0 Adet Barkod Etiketi 1 sayfada yazdırılacak"));

    // A4, margins 10, label 44 × 31, gaps 2.
    w->cmbKagitTur()->setCurrentIndex(1);
    for (const char* k : {"txtUstten", "txtSoldan", "txtAlttan", "txtSagdan"}) yaz(w, k, QStringLiteral("10"));
    yaz(w, "txtBoslukSag", QStringLiteral("2"));
    yaz(w, "txtBoslukAlt", QStringLiteral("2"));
    const etiket::SayfaHesabi& h = w->hesap();
    EXPECT_EQ(h.baskiAlanEn, 10771);
    EXPECT_EQ(h.baskiAlanBoy, 15703);
    EXPECT_EQ(w->kutuEn(), 2494);
    EXPECT_EQ(w->kutuBoy(), 1757);
    EXPECT_EQ(w->boslukSag(), 113);
    EXPECT_EQ(w->boslukAlt(), 113);
    // Four labels fit across: 4 x 2494 + 3 x 113 = 10315, within 10771, while a fifth would need
    // 12922. Eight fit down: 8 x 1757 + 7 x 113 = 14847, within 15703, while a ninth would need
    // 16717.
    EXPECT_EQ(w->lblBilgi()->text(), QStringLiteral(" 1 sayfada 4 x 8=32 Adet barkod yazdırılacak"));
    // Pages are the label count over 32, rounded up: 70 → 3, 64 → 2, 65 → 3, 48 → 2, 16 → 1.
    const std::pair<int, int> isler[] = {{70, 3}, {64, 2}, {65, 3}, {48, 2}, {16, 1}};
    for (const auto& [etiketler, sayfalar] : isler) {
        // The list is emptied before each job, so the total is that job's labels alone.
        w->listeVerisi().temizle();
        ekle(w, QStringLiteral("5"), QString::number(etiketler));
        EXPECT_EQ(core::sayfaSayisi, sayfalar) << etiketler;
        EXPECT_EQ(w->lblInfo()->text(),
                  QStringLiteral("Toplam %1 Adet Barkod Etiketi %2 sayfada yazdırılacak").arg(etiketler).arg(sayfalar));
    }

    // A label width below 30 stays in its box while the layout uses 30.
    yaz(w, "txtBrkdEn", QStringLiteral("20"));
    // The box holds 20, but until it is left the layout already uses 30 mm, which is 1700 twips.
    EXPECT_EQ(w->kutuEn(), 1700);
    // Leaving the box writes the minimum, 30, back into it.
    w->kutuBirakildi(w->kutu(QStringLiteral("txtBrkdEn")));
    EXPECT_EQ(w->kutu(QStringLiteral("txtBrkdEn"))->text(), QStringLiteral("30"));

    // Margins that leave no room for one label: one empty page, nothing divides by zero.
    yaz(w, "txtSoldan", QStringLiteral("100"));
    yaz(w, "txtSagdan", QStringLiteral("100"));
    // Margins of 100 mm on each side of A4 leave 10 mm across, less than one 44 mm label. No label
    // fits a page, yet the page count stays 1.
    EXPECT_EQ(w->hesap().sayfadaEtiket, 0);
    EXPECT_EQ(core::sayfaSayisi, 1);
    core::onizlemeIste(QStringLiteral("barkodBaskiOnizleUye"));
    // Looks up the report window's page each time it is called, so each preview request is checked
    // on the page it built.
    auto sayfa = [] {
        return qobject_cast<frmBarkodRpr*>(qobject_cast<frmRapor*>(core::Pencereler::varsa(QStringLiteral("frmRapor")))->sayfa());
    };
    ASSERT_NE(sayfa(), nullptr);
    EXPECT_TRUE(sayfa()->duzen().hucreler.isEmpty());
    core::onizlemeIste(QStringLiteral("barkodOnizleUye"));
    ASSERT_NE(sayfa(), nullptr);
    EXPECT_TRUE(sayfa()->duzen().hucreler.isEmpty()) << sayfa()->duzen().sutunSayisi << " " << core::baskiAlanEn;
}

TEST_F(BarkodUyeTest, EachFailingCheckShowsItsMessageAndRepairsTheBoxLeft) {
    frmBarkodUye* w = pencere();
    struct Denetim {
        const char* kutu;
        const char* deger;
        const char* mesaj; // nullptr: no message
        const char* onarim;
    };
    // Each step starts from A4, a 44 x 31 label and gaps of 20. A label or gap box is repaired to
    // the page length less the other term: width 200 → 210 − 20 = 190, height 300 → 297 − 20 =
    // 277, gap across 190 → 210 − 44 = 166, gap down 290 → 297 − 31 = 266. A page box is repaired
    // to label plus gap: 44 + 20 = 64 and 31 + 20 = 51.
    const Denetim denetimler[] = {
        {"txtBrkdEn", "200", "Barkod Etiket genişliği sayfa genişliğinden büyük olamaz", "190"},
        {"txtBrkdBoy", "300", "Barkod Etiket boyu sayfa boyundan büyük olamaz", "277"},
        {"txtBoslukSag", "190", "Barkod Etiket genişliği sayfa genişliğinden büyük olamaz", "166"},
        {"txtBoslukAlt", "290", "Barkod Etiket boyu sayfa boyundan büyük olamaz", "266"},
        {"txtEn", "50", "Sayfa genişliği Barkod Etiket genişliğinden küçük olamaz", "64"},
        {"txtBoy", "20", "Sayfa yüksekliği Barkod Etiket yüksekliğinden küçük olamaz", "51"},
        {"txtBoslukAlt", "", nullptr, "0"},
        {"txtBrkdBoy", "12abc", nullptr, "15"},
        {"txtBrkdBoy", "007", nullptr, "15"},
    };
    for (const Denetim& d : denetimler) {
        SCOPED_TRACE(d.kutu);
        // A4 with label 44 × 31 and gaps 20, page boxes open.
        w->cmbKagitTur()->setCurrentIndex(1);
        yaz(w, "txtBrkdEn", QStringLiteral("44"));
        yaz(w, "txtBrkdBoy", QStringLiteral("31"));
        yaz(w, "txtBoslukSag", QStringLiteral("20"));
        yaz(w, "txtBoslukAlt", QStringLiteral("20"));
        // The page boxes are tried with the custom size (etiket::ozelBoyut) chosen. With a fixed
        // paper such as LETTER, the width box is disabled, as the settings test shows.
        if (QByteArray(d.kutu).startsWith("txtEn") || QByteArray(d.kutu).startsWith("txtBoy"))
            w->cmbKagitTur()->setCurrentIndex(etiket::ozelBoyut);
        m_ui->clear();
        yaz(w, d.kutu, QString::fromUtf8(d.deger));
        // The check runs when the box is left, not while it is typed in; kutuBirakildi stands for
        // leaving it.
        w->kutuBirakildi(w->kutu(QString::fromLatin1(d.kutu)));
        const auto mesajlar = m_ui->requests(Ui::Kind::Message);
        if (d.mesaj) {
            ASSERT_EQ(mesajlar.size(), 1);
            EXPECT_EQ(mesajlar[0].text, QString::fromUtf8(d.mesaj));
            EXPECT_EQ(mesajlar[0].icon, Ui::Icon::Critical);
        } else {
            // An empty gap becomes 0, and a height of "12abc" or "007" becomes 15, all without a
            // message.
            EXPECT_TRUE(mesajlar.isEmpty());
        }
        EXPECT_EQ(w->kutu(QString::fromLatin1(d.kutu))->text(), QString::fromLatin1(d.onarim));
    }
}

TEST_F(BarkodUyeTest, TheSettingsRecordKeepsLetterAndTheTemplatePreviews) {
    frmBarkodUye* w = pencere();
    // Paper index 7 is LETTER, 215.9 x 279.4 mm, and its width box is disabled.
    w->cmbKagitTur()->setCurrentIndex(7);
    EXPECT_EQ(w->kutu(QStringLiteral("txtEn"))->text(), QStringLiteral("215.9"));
    EXPECT_EQ(w->kutu(QStringLiteral("txtBoy"))->text(), QStringLiteral("279.4"));
    EXPECT_FALSE(w->kutu(QStringLiteral("txtEn"))->isEnabled());
    yaz(w, "txtUstten", QStringLiteral("12"));
    yaz(w, "txtSagdan", QString());
    w->cmbCizgiKutusu()->setCurrentIndex(3);
    w->sablonKutusu()->setPlainText(QStringLiteral("  [U]-[S]\n[K] [u]  "));
    EXPECT_EQ(w->lblKurum()->text(), QStringLiteral("  Üye Adı-Üye Sınıfı\nAtatürk Ortaokulu [u]  "));
    w->bar_ButtonClick(QStringLiteral("kaydet"));
    EXPECT_EQ(m_ui->count(), 0) << "saving asks and tells nothing";

    // The settings are read back from the store under the program's root key, at
    // Settings\BarkodUye.
    const QString yol = core::regKok + QStringLiteral("\\Settings\\BarkodUye");
    auto sayi = [&](const char* ad) { return core::regSayiOku(core::Hive::CurrentUser, yol, QString::fromUtf8(ad)); };
    EXPECT_EQ(sayi("Kağıt Tipi"), 7);
    // Sizes save as whole numbers: 215.9 → 216 and 279.4 → 279.
    EXPECT_EQ(sayi("En"), 216);
    EXPECT_EQ(sayi("Boy"), 279);
    EXPECT_EQ(sayi("UstBosluk"), 12);
    EXPECT_EQ(sayi("SagdanBosluk"), 0) << "a box without a number saves as 0";
    EXPECT_EQ(sayi("BarkodCizgi"), 3);
    // The template is saved without its outer blanks, which the preview label above still showed.
    // In the preview, [U] and [S] become "Üye Adı" and "Üye Sınıfı", [K] becomes the institution
    // name, and a lower-case [u] stays as typed.
    EXPECT_EQ(core::regOku(core::Hive::CurrentUser, yol, QStringLiteral("EtiketMetni")), QStringLiteral("[U]-[S]\n[K] [u]"));

    // Closing the window and running the deferred deletes lets the next pencere() make a new
    // window, which reads the saved record.
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = pencere();
    EXPECT_EQ(w->cmbKagitTur()->currentText(), QStringLiteral("LETTER"));
    EXPECT_EQ(w->kutu(QStringLiteral("txtEn"))->text(), QStringLiteral("215.9"));
    EXPECT_EQ(w->kutu(QStringLiteral("txtBoy"))->text(), QStringLiteral("279.4"));
    // 215.9 mm is 8.5 inches, and 8.5 x 1440 = 12240 twips.
    EXPECT_EQ(w->hesap().sayfaEn, 12240);
    EXPECT_EQ(w->kutu(QStringLiteral("txtUstten"))->text(), QStringLiteral("12"));
    EXPECT_EQ(w->cmbCizgi(), 3);
    EXPECT_EQ(w->lblKurum()->text(), QStringLiteral("Üye Adı-Üye Sınıfı\nAtatürk Ortaokulu [u]"));
}

TEST_F(BarkodUyeTest, PreviewRefusalsAndTheClearQuestion) {
    // An empty list and a list with no ticked row are both refused without opening the report
    // window. Clearing asks first, and No keeps the total of 2.
    frmBarkodUye* w = pencere();
    w->bar_ButtonClick(QStringLiteral("barkod"));
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Listede Kayıt Mevcut Değil."));
    ekle(w, QStringLiteral("1"), QStringLiteral("2"));
    w->toolKitapTurIsaret_ButtonClick(QStringLiteral("kaldir"));
    w->bar_ButtonClick(QStringLiteral("barkod"));
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Seçiminizde yazdırılacak barkod yok"));
    EXPECT_EQ(core::Pencereler::varsa(QStringLiteral("frmRapor")), nullptr);
    w->toolKitapTurIsaret_ButtonClick(QStringLiteral("tumu"));
    m_ui->answerButton(Ui::No);
    w->bar_ButtonClick(QStringLiteral("temizle"));
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Listedeki kayıtlar temizlenecek. Devam etmek istiyormusunuz?"));
    EXPECT_EQ(w->baskimiktar(), 2);
    m_ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("temizle"));
    EXPECT_EQ(w->baskimiktar(), 0);
    EXPECT_EQ(w->listeVerisi().satirSayisi(), 0);
}

// The words of each page printed by the preview (twips from the page's top-left corner).
class EtiketBaskiTest : public BarkodUyeTest {
protected:
    // Queues one file name per page before the print action runs, since each page asks for its own
    // name. m_sayac keeps the names of successive calls apart.
    std::vector<std::vector<PdfKelimesi>> yazdir(int sayfalar) {
        QStringList dosyalar;
        for (int s = 1; s <= sayfalar; ++s) {
            dosyalar << m_cikti.filePath(QStringLiteral("u%1_%2.pdf").arg(++m_sayac).arg(s));
            m_ui->answerText(dosyalar.last());
        }
        auto* rapor = qobject_cast<frmRapor*>(core::Pencereler::varsa(QStringLiteral("frmRapor")));
        rapor->findChild<QToolBar*>(QStringLiteral("bar"))->findChild<QAction*>(QStringLiteral("yazdir"))->trigger();
        std::vector<std::vector<PdfKelimesi>> sonuc;
        for (const QString& d : dosyalar) {
            // Each file holds one page. Its word boxes are multiplied by 20, turning points into
            // twips, the unit the layout uses.
            auto k = testdestek::pdfKelimeleri(d, 1);
            for (auto& w : k) {
                w.x0 *= 20;
                w.x1 *= 20;
                w.y0 *= 20;
                w.y1 *= 20;
            }
            sonuc.push_back(k);
        }
        return sonuc;
    }
    // Returns every word whose text equals metin, in the order the PDF lists them.
    static std::vector<PdfKelimesi> bul(const std::vector<PdfKelimesi>& k, const QString& metin) {
        std::vector<PdfKelimesi> r;
        for (const auto& w : k)
            if (w.metin == metin) r.push_back(w);
        return r;
    }
    // The digits under the barcode whose box starts at (sol, ust), joined.
    static QString rakamlar(const std::vector<PdfKelimesi>& k, double sol, double ust) {
        std::vector<std::pair<double, QString>> r;
        for (const auto& w : k)
            if (std::abs(w.y0 - (ust + 700)) < 10 && w.x0 > sol && w.x0 < sol + 1815 && w.metin.size() == 1 &&
                w.metin.at(0).isDigit())
                r.push_back({w.x0, w.metin});
        std::sort(r.begin(), r.end());
        QString s;
        for (const auto& [x, d] : r) s += d;
        return s;
    }
    // The digits a code prints under its bars: its EAN-13 completion less the first digit.
    static QString basilan(const char* kod) {
        QString k = QString::fromLatin1(kod);
        // For example, "0000000000042" gets its check digit, and then the first of the 13 digits
        // is dropped.
        return core::ean13Tamamla(k).mid(1);
    }
    int m_sayac = 0;
};

TEST_F(EtiketBaskiTest, MemberLabelPagesAndTheSampleSheetPrintWhereTheDesignSays) {
    uye(QStringLiteral("42"), QStringLiteral("Ayşe"), QStringLiteral("Öztürk"), QStringLiteral("7-A"));
    frmBarkodUye* w = pencere();
    // A4, margins 10, label 44 × 31, gaps 2: 4 × 8 a page, cells 2607 across and 1870 down (less 1 each).
    w->cmbKagitTur()->setCurrentIndex(1);
    for (const char* k : {"txtUstten", "txtSoldan", "txtAlttan", "txtSagdan"}) yaz(w, k, QStringLiteral("10"));
    yaz(w, "txtBoslukSag", QStringLiteral("2"));
    yaz(w, "txtBoslukAlt", QStringLiteral("2"));
    w->sablonKutusu()->setPlainText(QStringLiteral("[U] [S]"));
    ekle(w, QStringLiteral("42"), QStringLiteral("2"));
    w->chkBos()->setChecked(true);
    ekle(w, QString(), QStringLiteral("1"));
    w->chkBos()->setChecked(false);
    ekle(w, QStringLiteral("4711"), QStringLiteral("31"));
    ASSERT_EQ(w->baskimiktar(), 34);
    ASSERT_EQ(core::sayfaSayisi, 2);

    core::onizlemeIste(QStringLiteral("barkodBaskiOnizleUye"));
    auto* rapor = qobject_cast<frmRapor*>(core::Pencereler::varsa(QStringLiteral("frmRapor")));
    rapor->showNormal();
    rapor->resize(1100, 760);
    QCoreApplication::processEvents();
    resimKaydet(rapor->grab().toImage(), QStringLiteral("uye_etiket_onizleme.png"));
    resimKaydet(rapor->sayfa()->grab().toImage(), QStringLiteral("uye_etiket_sayfa.png"));
    const auto sayfalar = yazdir(2);
    // The 10 mm margins print at 566 twips. A cell step is the cell size less 1. The 1815-twip
    // barcode is centred in the 2494-twip label: (2494 − 1815) / 2 = 339.5, truncated to 339.
    const double sol = 566, ust = 566, adimX = 2607 - 1, adimY = 1870 - 1, kayma = std::trunc((2494 - 1815) / 2.0);
    const auto& k1 = sayfalar[0];
    // Row 1 of page 1 follows list order: member 42 twice, then the blank label with no digits,
    // then the first 4711 label.
    EXPECT_EQ(rakamlar(k1, sol + kayma, ust), basilan("0000000000042"));
    EXPECT_EQ(rakamlar(k1, sol + adimX + kayma, ust), basilan("0000000000042"));
    EXPECT_EQ(rakamlar(k1, sol + 2 * adimX + kayma, ust), QString()) << "the blank label's cell is empty";
    EXPECT_EQ(rakamlar(k1, sol + 3 * adimX + kayma, ust), basilan("0000000004711"));
    // Both labels of member 42 print surname and class from "[U] [S]". The surname's top is
    // checked about 975 twips below the cell's top.
    EXPECT_EQ(bul(k1, QStringLiteral("Öztürk")).size(), 2u);
    ASSERT_EQ(bul(k1, QStringLiteral("7-A")).size(), 2u);
    EXPECT_NEAR(bul(k1, QStringLiteral("Öztürk"))[0].y0, ust + 975, 30);
    // "[U]" of a row of no member: "Düzenle Düzenle", then "[S]" its class cell.
    EXPECT_EQ(bul(k1, QStringLiteral("Düzenle")).size(), 29u * 3);
    // The last page: 34 − 32 labels.
    EXPECT_EQ(bul(sayfalar[1], QStringLiteral("Düzenle")).size(), 2u * 3);
    // Page 1 holds 2 + 1 + 29 = 32 labels, and page 2 holds the other 2. The page the preview
    // shows has 2 cells.
    EXPECT_EQ(qobject_cast<frmBarkodRpr*>(rapor->sayfa())->duzen().hucreler.size(), 2);

    // The sample sheet: every cell numbered, the preview words and the institution name.
    w->sablonKutusu()->setPlainText(QStringLiteral("[U]\n[K]"));
    // The sample sheet numbers its cells left to right and then down, so cell 32 is in column 3,
    // row 7, counting from 0.
    core::onizlemeIste(QStringLiteral("barkodOnizleUye"));
    const auto ornek = yazdir(1)[0];
    EXPECT_EQ(rakamlar(ornek, sol + kayma, ust), basilan("1"));
    EXPECT_EQ(rakamlar(ornek, sol + 3 * adimX + kayma, ust + 7 * adimY), basilan("32")); // cell 32
    // Each of the 32 cells shows the institution name for [K] and "Üye Adı" for [U].
    EXPECT_EQ(bul(ornek, QStringLiteral("Ortaokulu")).size(), 32u);
    EXPECT_EQ(bul(ornek, QStringLiteral("Adı")).size(), 32u);
}

TEST_F(BarkodUyeTest, TheQuickRangeWithBlankTickedEntersEan13CodesAndTheTickedRowsExport) {
    frmBarkodUye* w = pencere();
    w->chkBos()->setChecked(true);
    m_ui->answerText(QStringLiteral("5")).answerText(QStringLiteral("7"));
    // With the blank box ticked, the range 5 to 7 adds 5, 6 and 7 as EAN-13 codes. The check
    // digits are 5 (5 x 3 = 15, 10 − 5), 2 (18) and 9 (21). The end value, 7, is saved as
    // SonDeger.
    w->komut(QStringLiteral("Hizli"));
    EXPECT_FALSE(w->chkBos()->isChecked());
    ASSERT_EQ(w->listeVerisi().satirSayisi(), 3);
    EXPECT_EQ(hucre(w, 1, 1), QStringLiteral("0000000000055"));
    EXPECT_EQ(hucre(w, 2, 1), QStringLiteral("0000000000062"));
    EXPECT_EQ(hucre(w, 3, 1), QStringLiteral("0000000000079"));
    EXPECT_EQ(core::regSayiOku(core::Hive::CurrentUser, core::regKok + QStringLiteral("\\Settings\\BarkodUye"),
                               QStringLiteral("SonDeger")),
              7);

    QTemporaryDir klasor;
    widgets::setExcelKlasoru(klasor.path());
    // Unticking row 2 leaves rows 1 and 3 for the "sepet" export. The name edited in row 1 goes
    // out as it stands in the list.
    w->isaretDegistir(2);
    w->listeVerisi().metinYaz(1, 2, QStringLiteral("Şükrü"));
    m_ui->clear();
    w->excelMenu_Click(QStringLiteral("sepet"));
    const auto acilan = m_ui->requests(Ui::Kind::OpenDocument);
    ASSERT_EQ(acilan.size(), 1);
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(acilan[0].target));
    ASSERT_TRUE(r.sayfaSec(1));
    // A header row plus the two ticked rows.
    ASSERT_EQ(r.satirSayisi(), 3);
    const QStringList baslik{"Üye Numarası", "Üye Adı", "Üye Soyadı", "Grup"};
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(r.metin(1, c), baslik[c - 1]);
    EXPECT_EQ(r.hucre(2, 1).tur, platform::ExcelHucre::Tur::Metin);
    auto ean = [](const char* kod) {
        QString k = QString::fromLatin1(kod);
        return core::ean13Tamamla(k);
    };
    // The exported code is the list cell passed through ean13Tamamla.
    EXPECT_EQ(r.metin(2, 1), ean("0000000000055"));
    EXPECT_EQ(r.metin(2, 2), QStringLiteral("Şükrü"));
    EXPECT_EQ(r.metin(3, 1), ean("0000000000079"));
    // The export folder is reset before klasor is removed at the end of the test.
    widgets::setExcelKlasoru(QString());
}

TEST_F(BarkodUyeTest, BothDesignersUntickTheBlankBoxOnlyOnceTheRangeIsAccepted) {
    uye(QStringLiteral("5"), QStringLiteral("Beş"), QStringLiteral("A"));
    frmBarkodUye* etiket = pencere();
    frmUyeKimlik* kart = tasarimci();
    struct Tasarimci {
        QWidget* w;
        QCheckBox* chkBos;
        int (*satirlar)(QWidget*);
    };
    const Tasarimci tasarimcilar[] = {
        {etiket, etiket->chkBos(), [](QWidget* w) { return static_cast<frmBarkodUye*>(w)->listeVerisi().satirSayisi(); }},
        {kart, kart->chkBos(), [](QWidget* w) { return static_cast<frmUyeKimlik*>(w)->listeVerisi().satirSayisi(); }},
    };
    // Cancel, a start that is no number, a cancelled end, an end below the start, a range too long.
    const QString iptal = QStringLiteral("<Esc>");
    // Each answer list ends the range early: a cancel at the start, a start that is not a number,
    // a cancel at the end, an end of 99 below a start of 100, and 100 to 351. None adds a row or
    // unticks the box, and every queued answer is used.
    const QList<QStringList> vazgecilenler = {{iptal}, {QStringLiteral("abc")}, {QStringLiteral("5"), iptal},
                                              {QStringLiteral("100"), QStringLiteral("99")},
                                              {QStringLiteral("100"), QStringLiteral("351")}};
    for (const Tasarimci& t : tasarimcilar) {
        SCOPED_TRACE(t.w->objectName().toStdString());
        // The window is activated and events are run, so the F10 sent to its window handle reaches
        // it.
        t.w->activateWindow();
        QCoreApplication::processEvents();
        for (const QStringList& cevaplar : vazgecilenler) {
            SCOPED_TRACE(cevaplar.join(u' ').toStdString());
            t.chkBos->setChecked(true);
            m_ui->clear();
            for (const QString& c : cevaplar) {
                if (c == iptal) m_ui->answerCancel();
                else m_ui->answerText(c);
            }
            QTest::keyClick(t.w->windowHandle(), Qt::Key_F10);
            EXPECT_GE(m_ui->requests(Ui::Kind::Input).size(), 1) << "F10 asks for the range";
            EXPECT_TRUE(t.chkBos->isChecked()) << "nothing was accepted: the next add is still a blank one";
            EXPECT_EQ(t.satirlar(t.w), 0);
            EXPECT_EQ(m_ui->unusedAnswers(), 0);
        }
        m_ui->clear();
        // The range 5 to 5 is accepted: it adds one row and unticks the box.
        m_ui->answerText(QStringLiteral("5")).answerText(QStringLiteral("5"));
        QTest::keyClick(t.w->windowHandle(), Qt::Key_F10);
        EXPECT_FALSE(t.chkBos->isChecked()) << "an accepted range unticks the box";
        EXPECT_EQ(t.satirlar(t.w), 1);
    }
}

TEST_F(BarkodUyeTest, ATextWithoutALeadingDigitMatchesOnlyAsTypedAndBlanksAddNothing) {
    const int idA7 = uye(QStringLiteral("A7"), QStringLiteral("Ayşe"), QStringLiteral("Yedi"), QStringLiteral("7-A"));
    const int id12 = uye(QStringLiteral("12"), QStringLiteral("On"), QStringLiteral("İki"), QStringLiteral("7-A"));
    frmBarkodUye* w = pencere();
    struct Adim {
        const char* metin;
        const char* mesaj;  // the warning, or nullptr
        QString satir;      // the row the add wrote ("": nothing added)
    };
    const QString a7 = QString::number(idA7) + QStringLiteral("|00000000000A7|Ayşe|Yedi|7-A|1|R|Sil");
    // "XYZ" has no member and is padded to 13 characters as typed. Blanks alone count as no
    // number. "A7" matches its member only as typed, and "0012" finds member "12". The three added
    // rows have quantity 1 each, so the total is 3.
    const Adim adimlar[] = {
        {"XYZ", nullptr, QStringLiteral("-1|0000000000XYZ|Düzenle|Düzenle|Düzenle|1|R|Sil")},
        {"   ", "Lütfen üye numarasını giriniz", QString()},
        {"", "Lütfen üye numarasını giriniz", QString()},
        {"A7", nullptr, a7},
        {"0012", nullptr, QString::number(id12) + QStringLiteral("|0000000000012|On|İki|7-A|1|R|Sil")},
    };
    int satirlar = 0;
    for (const Adim& a : adimlar) {
        SCOPED_TRACE(a.metin);
        m_ui->clear();
        ekle(w, QString::fromUtf8(a.metin));
        const auto mesajlar = m_ui->requests(Ui::Kind::Message);
        if (a.mesaj) {
            ASSERT_EQ(mesajlar.size(), 1);
            EXPECT_EQ(mesajlar[0].text, QString::fromUtf8(a.mesaj));
        } else {
            EXPECT_TRUE(mesajlar.isEmpty());
        }
        if (!a.satir.isEmpty()) ++satirlar;
        ASSERT_EQ(w->listeVerisi().satirSayisi(), satirlar);
        if (!a.satir.isEmpty()) {
            EXPECT_EQ(satir(w, satirlar), a.satir);
        }
    }
    EXPECT_EQ(w->baskimiktar(), 3);
}

TEST_F(BarkodUyeTest, ABoxIsCheckedWhenTheFocusGoesToAnotherControlNotToAnotherWindowOrAPopup) {
    frmBarkodUye* w = pencere();
    // The helper types 20 into the width box, then moves the focus to another window and back,
    // opens a menu, and finally tabs away. Only the tab checks the box.
    const testdestek::KutuAdimlari a = testdestek::kutudanAyril(w->kutu(QStringLiteral("txtBrkdEn")), QStringLiteral("20"));
    ASSERT_TRUE(a.etkinlesti);
    EXPECT_EQ(a.yazilan, QStringLiteral("20"));
    // Another window to the front and back, a menu over the box: the box keeps what was typed, without a word.
    EXPECT_EQ(a.baskaPencerede, QStringLiteral("20"));
    EXPECT_EQ(a.geriDonunce, QStringLiteral("20"));
    EXPECT_TRUE(a.odakKutuda);
    EXPECT_EQ(a.menuKapaninca, QStringLiteral("20"));
    EXPECT_EQ(m_ui->count(), 0);
    EXPECT_EQ(w->hesap().kutuEn, 1700) << "the layout uses 30 mm meanwhile";
    // Tab to the next control of the window: the box is checked and the label width raised to the minimum.
    EXPECT_TRUE(a.odakGitti);
    EXPECT_EQ(a.sekmeyleCikinca, QStringLiteral("30"));
}

TEST_F(BarkodUyeTest, AClassAddLeavesBothDesignersEnabledWhileItRuns) {
    for (const char* numara : {"1", "2", "3"})
        uye(QString::fromLatin1(numara), QStringLiteral("Ad"), QStringLiteral("Soyad"), QStringLiteral("7-C"));
    frmBarkodUye* etiket = pencere();
    frmUyeKimlik* kart = tasarimci();
    struct Tasarimci {
        QWidget* w;
        QTabWidget* sekmeler;
        QComboBox* sinif;
        widgets::frameBar* cerceve;
        std::function<void()> ekle;
    };
    const Tasarimci tasarimcilar[] = {
        {etiket, etiket->tabEkle(), etiket->cmbSinif(), etiket->frameBar(), [etiket] { etiket->btnEkle_Click(); }},
        {kart, kart->tabEkle(), kart->cmbSinif(), kart->frameBar(), [kart] { kart->btnEkle_Click(); }},
    };
    for (const Tasarimci& t : tasarimcilar) {
        SCOPED_TRACE(t.w->objectName().toStdString());
        t.sekmeler->setCurrentIndex(1);
        t.sinif->setCurrentIndex(t.sinif->findText(QStringLiteral("7-C")));
        QWidget* picForm = t.w->findChild<QWidget*>(QStringLiteral("picForm"));
        ASSERT_NE(picForm, nullptr);
        // What the window looks like between two members of the load.
        bool bakildi = false, calisiyor = false, acik = false;
        // Fires inside the load, because the add runs events between members. It records whether
        // the frame bar is running and whether the window is enabled.
        QTimer::singleShot(0, t.w, [&] {
            bakildi = true;
            calisiyor = t.cerceve->calisiyor();
            acik = picForm->isEnabled() && t.w->isEnabled();
        });
        // The class add asks a question; Yes lets it load.
        m_ui->answerButton(Ui::Yes);
        t.ekle();
        ASSERT_TRUE(bakildi);
        EXPECT_TRUE(calisiyor);
        EXPECT_TRUE(acik) << "the class add leaves the rest of the window enabled";
        EXPECT_TRUE(picForm->isEnabled());
        // When the load ends, the frame bar is hidden again.
        EXPECT_TRUE(t.cerceve->isHidden());
    }
    EXPECT_EQ(etiket->listeVerisi().satirSayisi(), 3);
    EXPECT_EQ(kart->listeVerisi().satirSayisi(), 3);

    // The basket load still switches the list panel off while it runs.
    calistir(QStringLiteral("update uye set isaretli=true"));
    bool sepetteAcik = true;
    QWidget* picForm = etiket->findChild<QWidget*>(QStringLiteral("picForm"));
    QTimer::singleShot(0, etiket, [&] { sepetteAcik = picForm->isEnabled(); });
    // With every member marked, SepetYukle loads the basket. The timer sees picForm disabled
    // during the load, and it is enabled again afterwards.
    etiket->SepetYukle();
    EXPECT_FALSE(sepetteAcik);
    EXPECT_TRUE(picForm->isEnabled());
}

TEST_F(BarkodUyeTest, UbarkodOpensTheDesignerAndClosingShowsTheMainWindow) {
    anapencere::anaPencereyiKaydet();
    auto* ana = core::Pencereler::pencere<frmMain>(QStringLiteral("frmMain"));
    ASSERT_NE(ana, nullptr);
    ana->show();
    // "ubarkod" shows the designer and hides the main window.
    ana->komutCalistir(QStringLiteral("ubarkod"));
    auto* w = qobject_cast<frmBarkodUye*>(core::Pencereler::varsa(QStringLiteral("frmBarkodUye")));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(ana->isVisible());
    // The sample barcode is shown, whatever the list holds.
    EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("pean"))->pixmap().isNull());
    ekle(w, QStringLiteral("4711"));
    w->sablonKutusu()->setPlainText(QStringLiteral("[U]\n[S] - [K]"));
    // The window is at least 820 x 720 for the saved picture.
    w->resize(w->sizeHint().expandedTo(QSize(820, 720)));
    QCoreApplication::processEvents();
    resimKaydet(w->grab().toImage(), QStringLiteral("frmBarkodUye.png"));
    // Escape closes the designer and shows the main window again. After the deferred deletes, the
    // registry no longer holds the designer.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(ana->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(core::Pencereler::varsa(QStringLiteral("frmBarkodUye")), nullptr);
}

} // namespace
