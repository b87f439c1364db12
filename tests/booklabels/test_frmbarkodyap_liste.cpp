// The list half of the book label window: adding codes (books, codes that match no book, blank labels, a second
// add), the checks of an add, ticks and the label count, removals, cell edits, moves, the cabinet add, the quick
// range, the basket, the Excel export, and the list printed through the preview.
#include "barkodyaportami.h"
#include "booklabels/frmbarkodrpr.h"
#include "booklabels/kitapetiketlistesi.h"
#include "core/ortakislemler.h"
#include "platform/excel/excelokuyucu.h"
#include "support/pdfokuma.h"
#include "widgets/ekrangoruntusu.h"
#include "widgets/excelyaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>

namespace {

using Ui = platform::Ui;
using etiket::KitapEtiketListesi;

class FrmBarkodYapListeTest : public etikettest::BarkodYapOrtami {
protected:
    void SetUp() override {
        BarkodYapOrtami::SetUp();
        widgets::setExcelKlasoru(dosya(QStringLiteral("excel")));
    }
    void TearDown() override {
        widgets::setExcelKlasoru(QString());
        BarkodYapOrtami::TearDown();
    }
    // A live book; answers its id.
    static int kitap(const QString& barkod, const QString& adi, int adet, const QString& dolap = QStringLiteral("A1"),
                     bool silindi = false, bool sepette = false) {
        calistir(QStringLiteral("insert into kitap (barkod, adi, yazari, turu, dolap, basim, yayinevi, adet, isaretli, "
                                "silindi) values (?, ?, 'Reşat Nuri', 'Roman', ?, '1922', 'İnkılap', ?, ?, ?)"),
                 {barkod, adi, dolap, adet, sepette, silindi});
        return tek(QStringLiteral("select max(id) from kitap")).toInt();
    }
    static KitapEtiketListesi* liste(frmBarkodYap* w) { return w->liste(); }
    static QString hucre(frmBarkodYap* w, int satir, int mantiksal) {
        return w->liste()->hucre(satir, w->liste()->sira(mantiksal));
    }
    // Adds a code as the add button does.
    static void ekle(frmBarkodYap* w, const QString& kod) {
        kontrol(w, "txtBarkod")->setText(kod);
        w->btnEkle_Click();
    }
    static void toplamDenetle(frmBarkodYap* w, int beklenen) {
        EXPECT_EQ(w->baskimiktar(), beklenen);
        EXPECT_EQ(w->liste()->toplamiSay(), beklenen) << "the count is the sum of the ticked quantities";
    }
};

TEST_F(FrmBarkodYapListeTest, AddingBooksCodesThatMatchNoBookAndBlankLabels) {
    const int id = kitap(QStringLiteral("0000000000123"), QStringLiteral("Çalıkuşu"), 3);
    kitap(QStringLiteral("0000000000124"), QStringLiteral("Silinmiş"), 1, QStringLiteral("A1"), true);
    frmBarkodYap* w = ac();
    ASSERT_EQ(liste(w)->columnWidth(liste(w)->sira(1)), 1600 / 15);

    // 123 finds the book stored as 0000000000123; the copies option gives its adet as quantity.
    ekle(w, QStringLiteral("123"));
    ASSERT_EQ(liste(w)->satirSayisi(), 1);
    EXPECT_EQ(liste(w)->id(1), QString::number(id));
    EXPECT_EQ(hucre(w, 1, 1), QStringLiteral("0000000000123"));
    EXPECT_EQ(hucre(w, 1, 2), QStringLiteral("Çalıkuşu"));
    EXPECT_EQ(hucre(w, 1, 10), QStringLiteral("1922"));
    EXPECT_EQ(hucre(w, 1, 7), QStringLiteral("3"));
    EXPECT_TRUE(liste(w)->isaretliMi(1));
    EXPECT_EQ(liste(w)->currentIndex().column(), liste(w)->sira(8)) << "the current cell is the row's Seç cell";
    EXPECT_EQ(metin(w, "txtBarkod"), QString());
    toplamDenetle(w, 3);
    EXPECT_EQ(kontrol<QLabel>(w, "lblInfo")->text(), QStringLiteral("Toplam 3 Adet Barkod Etiketi 1 sayfada yazdırılacak"));
    // A second add with the copies option (Enter in the code box): the row's quantity rises by the book's adet.
    kontrol(w, "txtBarkod")->setText(QStringLiteral("0000000000123"));
    QTest::keyClick(kontrol(w, "txtBarkod"), Qt::Key_Return);
    EXPECT_EQ(liste(w)->satirSayisi(), 1);
    EXPECT_EQ(hucre(w, 1, 7), QStringLiteral("6"));
    toplamDenetle(w, 6);

    // A code that matches no live book (a deleted one included), 55 and 124: rows of their own.
    kontrol<QCheckBox>(w, "chkMiktar")->setChecked(false);
    kontrol(w, "txtMiktar")->setText(QStringLiteral("2"));
    ekle(w, QStringLiteral("55"));
    ekle(w, QStringLiteral("124"));
    ASSERT_EQ(liste(w)->satirSayisi(), 3);
    EXPECT_EQ(liste(w)->id(2), QStringLiteral("-1"));
    EXPECT_EQ(hucre(w, 2, 1), QStringLiteral("0000000000055"));
    for (int m : {2, 3, 4, 5, 6, 10}) EXPECT_EQ(hucre(w, 2, m), QStringLiteral("Düzenle")) << m;
    EXPECT_EQ(hucre(w, 2, 7), QStringLiteral("2"));
    EXPECT_EQ(liste(w)->id(3), QStringLiteral("-1"));
    toplamDenetle(w, 10);
    // A second add without the copies option raises by the quantity box.
    ekle(w, QStringLiteral("55"));
    EXPECT_EQ(hucre(w, 2, 7), QStringLiteral("4"));
    toplamDenetle(w, 12);

    // A blank label: empty code accepted, "-------" everywhere, the typed quantity whatever the copies option.
    kontrol<QCheckBox>(w, "chkMiktar")->setChecked(true);
    QTest::keyClick(w, Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(kontrol<QCheckBox>(w, "chkBos")->isChecked());
    ekle(w, QString());
    ASSERT_EQ(liste(w)->satirSayisi(), 4);
    EXPECT_EQ(liste(w)->id(4), QStringLiteral("0"));
    for (int m : {1, 2, 3, 4, 5, 6, 10}) EXPECT_EQ(hucre(w, 4, m), QStringLiteral("-------")) << m;
    EXPECT_EQ(hucre(w, 4, 7), QStringLiteral("2"));
    EXPECT_EQ(hucre(w, 4, 9), QStringLiteral("Sil"));
    toplamDenetle(w, 14);
    // F5 keeps the blank option; the toolbar's "liste" clears it after its add.
    w->findChild<QToolBar*>(QStringLiteral("cmdBarBul(0)"))->findChild<QAction*>(QStringLiteral("liste"))->trigger();
    EXPECT_EQ(liste(w)->satirSayisi(), 5);
    EXPECT_FALSE(kontrol<QCheckBox>(w, "chkBos")->isChecked());
    EXPECT_EQ(m_ui->count(), 0);
}

TEST_F(FrmBarkodYapListeTest, TheChecksOfAnAdd) {
    frmBarkodYap* w = ac();
    struct Durum {
        const char* kod;
        const char* miktar;
        bool adetKadar;
        const char16_t* mesaj; // nullptr: added
    };
    const Durum tablo[] = {
        {"", "1", true, u"Lütfen kitap numarasını giriniz"},
        {"5", "", false, u"Lütfen yazdırılacak miktarı giriniz"},
        {"5", "0", false, u"Lütfen yazdırılacak miktarı giriniz"},
        {"12345678901234", "1", true, u"Girmiş olduğunuz kitap kodu barkod yapısına uygun değildir.\r\nBarkod yapısına "
                                      u"uygun olması için en fazla 12 karakterden oluşan sayısal ifadeden oluşması "
                                      u"gerekir.\r\nLütfen Kitap Kayıtları bölümünden kitabın barkod kaydını düzenleyiniz"},
        {"0012345678901", "1", true, nullptr}, // 11 digits after the zeros
        {"1234567890123", "1", true, nullptr}, // 13 digits pass
        {"5", "0", true, nullptr},             // the copies option takes the quantity from the book
    };
    int satirlar = 0;
    for (const Durum& d : tablo) {
        m_ui->clear();
        kontrol<QCheckBox>(w, "chkMiktar")->setChecked(d.adetKadar);
        kontrol(w, "txtMiktar")->setText(QString::fromLatin1(d.miktar));
        QString kod = QString::fromLatin1(d.kod); // as the finder or a load hands it (the box holds 13)
        w->listeyeekle(kod);
        if (d.mesaj) {
            ASSERT_EQ(m_ui->count(), 1) << "code \"" << d.kod << "\" quantity \"" << d.miktar << '"';
            EXPECT_EQ(m_ui->last().text, QString::fromUtf16(d.mesaj));
            EXPECT_EQ(m_ui->last().icon, Ui::Icon::Warning);
        } else {
            EXPECT_EQ(m_ui->count(), 0) << d.kod;
            ++satirlar;
        }
        EXPECT_EQ(liste(w)->satirSayisi(), satirlar) << d.kod;
    }
}

TEST_F(FrmBarkodYapListeTest, TicksRemovalsAndTheLabelCount) {
    kitap(QStringLiteral("0000000000001"), QStringLiteral("Bir"), 4);
    kitap(QStringLiteral("0000000000002"), QStringLiteral("İki"), 2);
    kitap(QStringLiteral("0000000000003"), QStringLiteral("Üç"), 1);
    frmBarkodYap* w = ac();
    for (const char* k : {"1", "2", "3"}) ekle(w, QString::fromLatin1(k));
    toplamDenetle(w, 7);

    // Unticking a row of 4 lowers the count by 4, ticking it again raises it; "kaldir" then "tumu".
    liste(w)->isaretCevir(1);
    toplamDenetle(w, 3);
    EXPECT_EQ(core::sayfaSayisi, 1);
    liste(w)->isaretCevir(1);
    toplamDenetle(w, 7);
    QTest::keyClick(w, Qt::Key_F12);
    toplamDenetle(w, 0);
    QTest::keyClick(w, Qt::Key_F11);
    toplamDenetle(w, 7);

    // The mend: a second add to an unticked row and a quantity edit there do not count until it is ticked.
    liste(w)->isaretCevir(2);
    toplamDenetle(w, 5);
    ekle(w, QStringLiteral("2"));
    EXPECT_EQ(hucre(w, 2, 7), QStringLiteral("4"));
    toplamDenetle(w, 5);
    m_ui->answerText(QStringLiteral("9"));
    w->hucreDuzenle(2, liste(w)->sira(7));
    toplamDenetle(w, 5);
    liste(w)->isaretCevir(2);
    toplamDenetle(w, 14);

    // Removing the ticked rows while the current row is unticked: the count drops by the removed rows only.
    liste(w)->isaretCevir(3);
    liste(w)->setGecerliSatir(3);
    m_ui->answerButton(Ui::Yes);
    QTest::keyClick(liste(w), Qt::Key_Delete);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Seçilen tüm satırlar silinecek.Devam etmek istiyormusunuz?"));
    ASSERT_EQ(liste(w)->satirSayisi(), 1);
    EXPECT_EQ(hucre(w, 1, 2), QStringLiteral("Üç"));
    toplamDenetle(w, 0);
    // Backspace removes the current row; the only row goes by its "Sil" cell: caption row, count 0.
    ekle(w, QStringLiteral("1"));
    toplamDenetle(w, 4);
    liste(w)->setGecerliSatir(2);
    QTest::keyClick(liste(w), Qt::Key_Backspace);
    ASSERT_EQ(liste(w)->satirSayisi(), 1);
    const QRect sil = liste(w)->visualRect(liste(w)->model()->index(0, liste(w)->sira(9)));
    QTest::mouseClick(liste(w)->viewport(), Qt::LeftButton, {}, sil.center());
    EXPECT_EQ(liste(w)->satirSayisi(), 0);
    toplamDenetle(w, 0);
    EXPECT_EQ(kontrol<QLabel>(w, "lblInfo")->text(), QStringLiteral("Toplam 0 Adet Barkod Etiketi 1 sayfada yazdırılacak"));
    // A press on the "Seç" cell ticks; on any other cell it does not.
    ekle(w, QStringLiteral("1"));
    const QRect sec = liste(w)->visualRect(liste(w)->model()->index(0, liste(w)->sira(8)));
    QTest::mouseClick(liste(w)->viewport(), Qt::LeftButton, {}, sec.center());
    toplamDenetle(w, 0);
    const QRect ad = liste(w)->visualRect(liste(w)->model()->index(0, liste(w)->sira(2)));
    QTest::mouseClick(liste(w)->viewport(), Qt::LeftButton, {}, ad.center());
    toplamDenetle(w, 0);
    // "temizle" empties the list after its question.
    m_ui->answerButton(Ui::Yes);
    QTest::keyClick(w, Qt::Key_F6);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Listedeki kayıtlar temizlenecek. Devam etmek istiyormusunuz?"));
    EXPECT_EQ(liste(w)->satirSayisi(), 0);
}

TEST_F(FrmBarkodYapListeTest, TheClearCommandAsksItsQuestionAlsoOverAnEmptyList) {
    frmBarkodYap* w = ac();
    w->activateWindow();
    QCoreApplication::processEvents();
    for (const Ui::Button cevap : {Ui::No, Ui::Yes}) {
        m_ui->clear();
        m_ui->answerButton(cevap);
        QTest::keyClick(w->windowHandle(), Qt::Key_F6);
        const auto sorular = m_ui->requests(Ui::Kind::Message);
        ASSERT_EQ(sorular.size(), 1) << "F6 asks whatever the list holds";
        EXPECT_EQ(sorular[0].title, QStringLiteral("Temizle"));
        EXPECT_EQ(sorular[0].text, QStringLiteral("Listedeki kayıtlar temizlenecek. Devam etmek istiyormusunuz?"));
        EXPECT_EQ(sorular[0].icon, Ui::Icon::Question);
        EXPECT_EQ(sorular[0].buttons, Ui::Yes | Ui::No);
        EXPECT_EQ(m_ui->unusedAnswers(), 0);
        EXPECT_EQ(liste(w)->satirSayisi(), 0);
        toplamDenetle(w, 0);
        EXPECT_EQ(kontrol<QLabel>(w, "lblInfo")->text(), QStringLiteral("Toplam 0 Adet Barkod Etiketi 1 sayfada yazdırılacak"));
    }
}

TEST_F(FrmBarkodYapListeTest, EditingCellsAndMovingRows) {
    kitap(QStringLiteral("0000000000001"), QStringLiteral("Bir"), 3);
    kitap(QStringLiteral("0000000000002"), QStringLiteral("İki"), 1);
    frmBarkodYap* w = ac();
    ekle(w, QStringLiteral("1"));
    ekle(w, QStringLiteral("2"));
    toplamDenetle(w, 4);

    m_ui->answerText(QStringLiteral(" 5 "));
    w->hucreDuzenle(1, liste(w)->sira(7));
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Miktar Değiştir"));
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Yeni Baskı Adeti Düzenle"));
    EXPECT_EQ(m_ui->last().defaultText, QStringLiteral("3"));
    EXPECT_EQ(hucre(w, 1, 7), QStringLiteral("5"));
    toplamDenetle(w, 6);
    EXPECT_TRUE(liste(w)->isaretliMi(1));
    // Other text, or a number above 999, leaves the quantity and warns; an empty answer changes nothing.
    for (const char* cevap : {"abc", "2,5", "1000", "-1"}) {
        m_ui->answerText(QString::fromLatin1(cevap));
        w->hucreDuzenle(1, liste(w)->sira(7));
        EXPECT_EQ(m_ui->last().text, QStringLiteral("Lütfen yazdırılacak miktarı giriniz")) << cevap;
        EXPECT_EQ(hucre(w, 1, 7), QStringLiteral("5")) << cevap;
    }
    m_ui->answerCancel();
    w->hucreDuzenle(1, liste(w)->sira(2));
    EXPECT_EQ(hucre(w, 1, 2), QStringLiteral("Bir"));
    m_ui->answerText(QStringLiteral("1999"));
    w->hucreDuzenle(1, liste(w)->sira(10));
    EXPECT_EQ(hucre(w, 1, 10), QStringLiteral("1999"));
    EXPECT_EQ(hucre(w, 1, 6), QStringLiteral("İnkılap"));
    // The id, "Barkod", "Seç" and "Sil" columns are not edited.
    const int sorular = m_ui->count();
    for (int sutun : {0, 1, 9, 10}) w->hucreDuzenle(1, sutun);
    EXPECT_EQ(m_ui->count(), sorular);
    toplamDenetle(w, 6);

    // Moves: the first row does not go up, the last not down; Ctrl+Down moves the current row.
    liste(w)->setGecerliSatir(1);
    QTest::keyClick(w, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(hucre(w, 1, 2), QStringLiteral("Bir"));
    QTest::keyClick(w, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(hucre(w, 1, 2), QStringLiteral("İki"));
    EXPECT_EQ(hucre(w, 2, 2), QStringLiteral("Bir"));
    EXPECT_EQ(liste(w)->gecerliSatir(), 2);
    w->satirTasi(1);
    EXPECT_EQ(hucre(w, 2, 2), QStringLiteral("Bir"));
}

TEST_F(FrmBarkodYapListeTest, TheCabinetAdd) {
    kitap(QStringLiteral("0000000000001"), QStringLiteral("Bir"), 1, QStringLiteral("A1"));
    kitap(QStringLiteral("0000000000002"), QStringLiteral("İki"), 2, QStringLiteral("a1"));
    kitap(QStringLiteral("0000000000003"), QStringLiteral("Üç"), 1, QString());
    kitap(QStringLiteral("0000000000004"), QStringLiteral("Dört"), 1, QStringLiteral("B2"));
    kitap(QStringLiteral("0000000000005"), QStringLiteral("Beş"), 1, QStringLiteral("B2"), true);
    calistir(QStringLiteral("insert into kitap (barkod, adi, adet, silindi) values ('0000000000006', 'Altı', 1, false)"));
    frmBarkodYap* w = ac();
    auto* dolap = kontrol<QComboBox>(w, "cmbDolap");
    QStringList ogeler;
    for (int i = 0; i < dolap->count(); ++i) ogeler << dolap->itemText(i);
    EXPECT_EQ(ogeler, QStringList({"Seçiniz", "Boş Kayıt", "A1", "B2"}));
    EXPECT_EQ(dolap->currentText(), QString());

    dolap->setCurrentIndex(0);
    w->btnDolap_Click();
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Lütfen Listeye ekleyeceğiniz dolabı seçiniz"));
    EXPECT_EQ(m_ui->last().icon, Ui::Icon::Critical);

    // A book of the cabinet already listed gets its quantity raised; the cabinet matches without letter case.
    ekle(w, QStringLiteral("2"));
    dolap->setCurrentText(QStringLiteral("A1"));
    w->btnDolap_Click();
    ASSERT_EQ(liste(w)->satirSayisi(), 2);
    EXPECT_EQ(hucre(w, 1, 7), QStringLiteral("4"));
    EXPECT_EQ(hucre(w, 2, 2), QStringLiteral("Bir"));
    toplamDenetle(w, 5);
    EXPECT_FALSE(w->cerceve()->isVisible());

    // "Boş Kayıt" and an empty combo take the books without a cabinet (none or an empty text).
    dolap->setCurrentText(QStringLiteral("Boş Kayıt"));
    w->btnDolap_Click();
    EXPECT_EQ(liste(w)->satirSayisi(), 4);
    EXPECT_EQ(hucre(w, 3, 2), QStringLiteral("Üç"));
    EXPECT_EQ(hucre(w, 4, 2), QStringLiteral("Altı"));
    dolap->setCurrentText(QString());
    w->btnDolap_Click();
    EXPECT_EQ(hucre(w, 3, 7), QStringLiteral("2"));
    // A cabinet with no live book adds nothing.
    dolap->setCurrentText(QStringLiteral("Z9"));
    w->btnDolap_Click();
    EXPECT_EQ(liste(w)->satirSayisi(), 4);
}

TEST_F(FrmBarkodYapListeTest, TheQuickRange) {
    kitap(QStringLiteral("0000000000017"), QStringLiteral("On Yedi"), 2);
    frmBarkodYap* w = ac();
    // 1 to 2 with the blank option: EAN-13 codes, the option cleared, the end kept.
    kontrol<QCheckBox>(w, "chkBos")->setChecked(true);
    kontrol<QCheckBox>(w, "chkMiktar")->setChecked(false);
    m_ui->answerText(QStringLiteral("1")).answerText(QStringLiteral("2"));
    QTest::keyClick(w, Qt::Key_F10);
    ASSERT_EQ(m_ui->requests(Ui::Kind::Input).size(), 2);
    EXPECT_EQ(m_ui->requests(Ui::Kind::Input)[0].title, QStringLiteral("Hızlı Giriş"));
    EXPECT_EQ(m_ui->requests(Ui::Kind::Input)[0].text, QStringLiteral("Lütfen başlangıç değerini giriniz.\r\nEn Kaldığınız bitiş değeri:(0)"));
    EXPECT_EQ(m_ui->requests(Ui::Kind::Input)[0].defaultText, QStringLiteral("1"));
    EXPECT_EQ(m_ui->requests(Ui::Kind::Input)[1].text, QStringLiteral("Lütfen bitiş değerini giriniz"));
    ASSERT_EQ(liste(w)->satirSayisi(), 2);
    EXPECT_EQ(hucre(w, 1, 2), QStringLiteral("On Yedi"));
    EXPECT_EQ(hucre(w, 2, 1), QStringLiteral("0000000000024"));
    EXPECT_EQ(liste(w)->id(2), QStringLiteral("-1"));
    EXPECT_FALSE(kontrol<QCheckBox>(w, "chkBos")->isChecked());
    EXPECT_EQ(ayarOku("SonDeger"), 2);
    toplamDenetle(w, 2);

    // The next run offers 3; 1 to 252 is refused, 1 to 251 adds 251 numbers.
    m_ui->clear();
    m_ui->answerText(QStringLiteral("1")).answerText(QStringLiteral("252"));
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_EQ(m_ui->requests(Ui::Kind::Input)[0].text, QStringLiteral("Lütfen başlangıç değerini giriniz.\r\nEn Kaldığınız bitiş değeri:(2)"));
    EXPECT_EQ(m_ui->requests(Ui::Kind::Input)[0].defaultText, QStringLiteral("3"));
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Bitiş değeri ile  başlangıç değeri arasındaki fark 250 den büyük olamaz."));
    EXPECT_EQ(ayarOku("SonDeger"), 2);
    m_ui->answerText(QStringLiteral("5")).answerText(QStringLiteral("4"));
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Bitiş değeri başlangıç değerinden küçük"));
    m_ui->clear();
    m_ui->answerText(QStringLiteral("1")).answerText(QStringLiteral("251"));
    QTest::keyClick(w, Qt::Key_F10);
    // 17 and 24 are listed: their rows get one more label each.
    EXPECT_EQ(liste(w)->satirSayisi(), 251);
    EXPECT_EQ(hucre(w, 1, 7), QStringLiteral("2"));
    EXPECT_EQ(hucre(w, 2, 7), QStringLiteral("2"));
    EXPECT_EQ(hucre(w, 3, 1), QStringLiteral("0000000000001"));
    EXPECT_EQ(w->cerceve()->pbarBilgi()->value(), 251);
    EXPECT_EQ(ayarOku("SonDeger"), 251);

    // Text, a number beyond 32 bits or Cancel end the job silently.
    for (const char* cevap : {"abc", "2147483648", ""}) {
        m_ui->clear();
        m_ui->answerText(QString::fromLatin1(cevap));
        QTest::keyClick(w, Qt::Key_F10);
        EXPECT_EQ(m_ui->count(), 1) << cevap;
    }
    m_ui->clear();
    m_ui->answerText(QStringLiteral("7")).answerText(QStringLiteral("2147483648"));
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_EQ(m_ui->count(), 2);
    EXPECT_EQ(ayarOku("SonDeger"), 251);
}

TEST_F(FrmBarkodYapListeTest, TheBasket) {
    kitap(QStringLiteral("0000000000001"), QStringLiteral("Bir"), 2, QStringLiteral("A1"), false, true);
    kitap(QStringLiteral("0000000000002"), QStringLiteral("İki"), 1, QStringLiteral("A1"), false, false);
    kitap(QStringLiteral("0000000000003"), QStringLiteral("Üç"), 1, QStringLiteral("A1"), true, true);
    frmBarkodYap* w = ac();
    w->SepetYukle();
    ASSERT_EQ(liste(w)->satirSayisi(), 1);
    EXPECT_EQ(hucre(w, 1, 2), QStringLiteral("Bir"));
    EXPECT_EQ(w->cerceve()->lblInfoBar()->text(), QStringLiteral("Listeye Ekleniyor, Lütfen bekleyiniz(0000000000001-Bir...)"));
    toplamDenetle(w, 2);
    // With the blank option each basket book gives a blank row.
    kontrol<QCheckBox>(w, "chkBos")->setChecked(true);
    w->SepetYukle();
    EXPECT_EQ(liste(w)->id(2), QStringLiteral("0"));
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kitap where isaretli=true")).toInt(), 2) << "the basket stays";

    calistir(QStringLiteral("update kitap set isaretli=false"));
    w->SepetYukle();
    EXPECT_EQ(m_ui->last().text, QStringLiteral("İşlem Sepeti Boş"));
    EXPECT_EQ(m_ui->last().icon, Ui::Icon::Information);
}

TEST_F(FrmBarkodYapListeTest, TheExcelExportOfTheTickedRows) {
    kitap(QStringLiteral("0000000000017"), QStringLiteral("Çalıkuşu"), 2);
    kitap(QStringLiteral("0000000000002"), QStringLiteral("İki"), 1);
    frmBarkodYap* w = ac();
    // An empty list is refused.
    EXPECT_TRUE(w->ExcelYaz(true).isEmpty());
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Listede Kayıt Mevcut Değil."));

    ekle(w, QStringLiteral("17"));
    ekle(w, QStringLiteral("2"));
    kontrol<QCheckBox>(w, "chkMiktar")->setChecked(false);
    ekle(w, QStringLiteral("55"));
    kontrol<QCheckBox>(w, "chkBos")->setChecked(true);
    ekle(w, QString());
    liste(w)->isaretCevir(2);
    const QString yol = w->ExcelYaz(false);
    ASSERT_FALSE(yol.isEmpty());
    EXPECT_EQ(m_ui->last().kind, Ui::Kind::OpenDocument);
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(yol)) << r.hata().toStdString();
    ASSERT_TRUE(r.sayfaSec(1));
    EXPECT_EQ(r.satirSayisi(), 4);
    QStringList basliklar;
    for (int c = 1; c <= 8; ++c) basliklar << r.metin(1, c);
    EXPECT_EQ(basliklar, QStringList({"Barkod", "Adı", "Yazarı", "Türü", "Bulunduğu Dolap", "Basım", "Yayınevi", "Baskı Adeti"}));
    EXPECT_EQ(r.metin(2, 1), QStringLiteral("0000000000178"));
    EXPECT_EQ(r.metin(2, 2), QStringLiteral("Çalıkuşu"));
    EXPECT_EQ(r.metin(2, 6), QStringLiteral("1922"));
    EXPECT_EQ(r.metin(2, 7), QStringLiteral("İnkılap"));
    EXPECT_EQ(r.metin(2, 8), QStringLiteral("2"));
    EXPECT_EQ(r.metin(3, 1), QStringLiteral("0000000000550"));
    EXPECT_EQ(r.metin(3, 2), QStringLiteral("Düzenle"));
    EXPECT_EQ(r.metin(4, 1), QStringLiteral("0000000000000"));
    EXPECT_EQ(r.metin(4, 2), QStringLiteral("-------"));

    // Every row with "Tümünü Gönder"; nothing ticked with "Seçilenleri Gönder": the caption row only.
    platform::ExcelOkuyucu hepsi;
    ASSERT_TRUE(hepsi.ac(w->ExcelYaz(true)));
    hepsi.sayfaSec(1);
    EXPECT_EQ(hepsi.satirSayisi(), 5);
    QTest::keyClick(w, Qt::Key_F12);
    platform::ExcelOkuyucu bos;
    ASSERT_TRUE(bos.ac(w->ExcelYaz(false)));
    bos.sayfaSec(1);
    EXPECT_EQ(bos.satirSayisi(), 1);
}

TEST_F(FrmBarkodYapListeTest, TheListPrintsThroughThePreviewAndPictures) {
    mmA4(60, 30, 10, 5);
    core::regYaz(core::Hive::CurrentUser, anahtar(), QStringLiteral("EtiketMetni"), QStringLiteral("[K]\r\n[E] / [Y]"));
    kitap(QStringLiteral("0000000000017"), QStringLiteral("Çalıkuşu"), 2);
    kitap(QStringLiteral("0000000000125"), QStringLiteral("İnce Memed"), 25);
    frmBarkodYap* w = ac();
    ekle(w, QStringLiteral("17"));
    ekle(w, QStringLiteral("125"));
    EXPECT_EQ(kontrol<QLabel>(w, "lblInfo")->text(), QStringLiteral("Toplam 27 Adet Barkod Etiketi 2 sayfada yazdırılacak"));
    QCoreApplication::processEvents();
    ekranGoruntusuKaydet(*w, QStringLiteral("etiket_frmBarkodYap_liste"));

    w->findChild<QToolBar*>(QStringLiteral("bar"))->findChild<QAction*>(QStringLiteral("barkod"))->trigger();
    ASSERT_NE(onizleme(), nullptr);
    EXPECT_EQ(onizleme()->frmTip, QStringLiteral("barkodBaskiOnizle"));
    yazdir({dosya(QStringLiteral("s1.pdf")), dosya(QStringLiteral("s2.pdf"))});
    const auto k1 = testdestek::pdfKelimeleri(dosya(QStringLiteral("s1.pdf")), 1);
    const auto k2 = testdestek::pdfKelimeleri(dosya(QStringLiteral("s2.pdf")), 1);
    int calikusu = 0, ince = 0;
    for (const auto& k : k1) {
        calikusu += k.metin == QStringLiteral("Çalıkuşu");
        ince += k.metin == QStringLiteral("İnce");
        // Cell 2 starts at 4249 twips: its text area 100 further in.
        if (k.metin == QStringLiteral("Çalıkuşu") && k.x0 > 4249 / 20.0) {
            EXPECT_GT(k.x0, (4249 + 100) / 20.0);
        }
    }
    EXPECT_EQ(calikusu, 2);
    EXPECT_EQ(ince, 22);
    int ikinci = 0;
    for (const auto& k : k2) ikinci += k.metin == QStringLiteral("İnce");
    EXPECT_EQ(ikinci, 3);
}

} // namespace

// Labels added while the print preview is open print too: 24 labels (one page of the 60 × 30 design), the preview
// opened, 6 more added in the window, then printed: two jobs, labels 25 to 30 on the second. The window works
// out its page values before each preview, whatever another designer left in them.
TEST_F(FrmBarkodYapListeTest, LabelsAddedWhileThePreviewIsOpenPrintOnTheirOwnPage) {
    mmA4(60, 30, 10, 5);
    core::regYaz(core::Hive::CurrentUser, anahtar(), QStringLiteral("EtiketMetni"), QStringLiteral("[E]"));
    kitap(QStringLiteral("0000000000017"), QStringLiteral("Çalıkuşu"), 24);
    kitap(QStringLiteral("0000000000125"), QStringLiteral("Yaban"), 6);
    frmBarkodYap* w = ac();
    ekle(w, QStringLiteral("17"));
    const int sayfaEn = core::sayfaEn, alanEn = core::baskiAlanEn;
    // Another designer's values (an A3 page, 9 pages) stand in the shared page values.
    core::sayfaEn = 16837;
    core::baskiAlanEn = 15000;
    core::sayfaSayisi = 9;
    w->findChild<QToolBar*>(QStringLiteral("bar"))->findChild<QAction*>(QStringLiteral("barkod"))->trigger();
    ASSERT_NE(onizleme(), nullptr);
    EXPECT_EQ(core::sayfaEn, sayfaEn);
    EXPECT_EQ(core::baskiAlanEn, alanEn);
    auto* sayfaKutusu = onizleme()->findChild<QLineEdit*>(QStringLiteral("txtSayfa"));
    ASSERT_NE(sayfaKutusu, nullptr);
    EXPECT_EQ(sayfaKutusu->text(), QStringLiteral("1/1"));

    ekle(w, QStringLiteral("125"));
    EXPECT_EQ(kontrol<QLabel>(w, "lblInfo")->text(), QStringLiteral("Toplam 30 Adet Barkod Etiketi 2 sayfada yazdırılacak"));
    yazdir({dosya(QStringLiteral("j1.pdf")), dosya(QStringLiteral("j2.pdf"))});
    EXPECT_EQ(m_ui->requests(platform::Ui::Kind::Print).size(), 2);
    const auto say = [](const QString& pdf, const char* kelime) {
        int n = 0;
        for (const auto& k : testdestek::pdfKelimeleri(pdf, 1)) n += k.metin == QString::fromUtf8(kelime);
        return n;
    };
    EXPECT_EQ(say(dosya(QStringLiteral("j1.pdf")), "Çalıkuşu"), 24);
    EXPECT_EQ(say(dosya(QStringLiteral("j1.pdf")), "Yaban"), 0);
    EXPECT_EQ(say(dosya(QStringLiteral("j2.pdf")), "Çalıkuşu"), 0);
    EXPECT_EQ(say(dosya(QStringLiteral("j2.pdf")), "Yaban"), 6);
    EXPECT_EQ(sayfaKutusu->text(), QStringLiteral("2/2"));
    EXPECT_EQ(onizleme()->findChild<QScrollBar*>(QStringLiteral("scBar"))->maximum(), 2);
}
