// The loan desk's grey prompts in the copy box and the member boxes: a box with the cursor in it holds none, an
// empty box without it shows its prompt, and no lookup takes a prompt for typed text.
#include "frmoduncdestek.h"
#include "support/laptopresmi.h"
#include "support/pencereyeyaz.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QWindow>

using namespace frmodunctest;

namespace {

const QString kUyeIstemi = QStringLiteral("Üye veya TC Numarası Giriniz");
const QString kSiraIstemi = QStringLiteral("Kitap Sıra No/Cilt No/Demirbaş(2) Giriniz");

class IstemTesti : public MasaTesti {
protected:
    // The desk shown and active, the tab in front and the cursor put into the box as a click does.
    void kutuyaGir(int sekme, QLineEdit* kutu) {
        masa()->show();
        masa()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(masa()));
        QTest::keyClick(pencere(), sekme == 0 ? Qt::Key_1 : Qt::Key_2, Qt::ControlModifier);
        ASSERT_EQ(masa()->tabOdunc->currentIndex(), sekme);
        kutu->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), kutu);
    }
    QWindow* pencere() { return masa()->windowHandle(); }
    void yazVeGir(const QString& metin) {
        testdestek::pencereyeYaz(pencere(), metin);
        QTest::keyClick(pencere(), Qt::Key_Return);
    }
    static bool gri(const QLineEdit* kutu) { return kutu->palette().color(QPalette::Text) == QColor(192, 192, 192); }
    // The number of the member shown on a tab, empty for none.
    QString gosterilen(int sekme) {
        QTableWidget* g = masa()->grdUye(sekme);
        return g->rowCount() == 0 ? QString() : g->item(0, 1)->text();
    }
    // A box ready for typing: empty, in the normal colour, with the cursor in it.
    static void yazmayaHazir(const QLineEdit* kutu) {
        EXPECT_EQ(QApplication::focusWidget(), kutu);
        EXPECT_TRUE(kutu->text().isEmpty()) << kutu->text().toStdString();
        EXPECT_FALSE(gri(kutu));
    }
    // A box left empty: its prompt, grey.
    static void istemde(const QLineEdit* kutu, const QString& istem) {
        EXPECT_NE(QApplication::focusWidget(), kutu);
        EXPECT_EQ(kutu->text(), istem);
        EXPECT_TRUE(gri(kutu));
    }
    // A member number typed into the box with the cursor and Enter: the member shows, and no box was asked.
    void uyeyiGetir(int sekme, const QString& numara) {
        yazVeGir(numara);
        EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
        EXPECT_EQ(gosterilen(sekme), numara);
    }
    // The member box left empty with Tab shows its prompt, grey; the desk is pictured so.
    void sekmeyleBirak(const QLineEdit* kutu, const QString& resim) {
        QTest::keyClick(pencere(), Qt::Key_Tab);
        istemde(kutu, kUyeIstemi);
        testdestek::laptopResmiKaydet(masa(), resim);
    }
};

// A librarian who typed a wrong member number clears the desk with F11, the cursor still in the member box, and
// types the right one: it is looked up as typed. Left empty with Tab, the box shows its prompt again, grey.
TEST_F(IstemTesti, TemizlenenUyeKutusuImlecteBosKalir) {
    uyeEkle(QStringLiteral("501"));
    QLineEdit* kutu = masa()->txtNumara[0];
    kutuyaGir(0, kutu);
    yazmayaHazir(kutu);
    testdestek::pencereyeYaz(pencere(), QStringLiteral("999"));
    QTest::keyClick(pencere(), Qt::Key_F11);
    yazmayaHazir(kutu);
    EXPECT_FALSE(masa()->btnGoster[1]->isEnabled());
    testdestek::laptopResmiKaydet(masa(), QStringLiteral("frmOdunc_istem_odakta.png"));

    uyeyiGetir(0, QStringLiteral("501"));

    // Cleared with the member shown, the cursor still in the box: the next member again.
    uyeEkle(QStringLiteral("502"));
    QTest::keyClick(pencere(), Qt::Key_F11);
    yazmayaHazir(kutu);
    EXPECT_TRUE(gosterilen(0).isEmpty());
    uyeyiGetir(0, QStringLiteral("502"));
    sekmeyleBirak(kutu, QStringLiteral("frmOdunc_istem_bos.png"));
}

// The return tab: Ctrl+2 from the lend tab's member box takes the cursor into the return tab's member box, empty,
// and leaves the prompt grey in the box it left; the desk cleared with the cursor in the box leaves it empty. A
// member looked up, the book taken back with F12 and the cursor put back into the box, the next member typed is
// looked up as typed; the box left empty shows its prompt again.
TEST_F(IstemTesti, IadeSekmesininUyeKutusu) {
    const qint32 okur = uyeEkle(QStringLiteral("300"));
    oduncEkle(kopyaEkle(kitapEkle(QStringLiteral("0000000001234"))), okur, QDate(2024, 3, 20));
    uyeEkle(QStringLiteral("501"));
    QLineEdit* kutu = masa()->txtNumara[1];
    kutuyaGir(0, masa()->txtNumara[0]);
    QTest::keyClick(pencere(), Qt::Key_2, Qt::ControlModifier);
    yazmayaHazir(kutu);
    EXPECT_EQ(masa()->txtNumara[0]->text(), kUyeIstemi);
    EXPECT_TRUE(gri(masa()->txtNumara[0]));

    // The desk's clearing routine, run by another window while the cursor is in the box.
    testdestek::pencereyeYaz(pencere(), QStringLiteral("999"));
    masa()->temizle();
    yazmayaHazir(kutu);

    yazVeGir(QStringLiteral("300"));
    ASSERT_EQ(masa()->veriSatirlari(1), 1);
    QTest::keyClick(pencere(), Qt::Key_F12);
    ASSERT_TRUE(satir("odunc", sonId("odunc")).value(QStringLiteral("geldi")).toBool());
    EXPECT_TRUE(gosterilen(1).isEmpty());
    kutu->setFocus(Qt::MouseFocusReason);
    yazmayaHazir(kutu);
    uyeyiGetir(1, QStringLiteral("501"));
    sekmeyleBirak(kutu, QStringLiteral("frmOdunc_istem_iade.png"));
}

// The copy box keeps its prompt out while the cursor is in it, F11 included, and shows it when left empty; the
// lend tab's member box, emptied by a book not found in multi-lend while the cursor is elsewhere, shows its prompt
// grey, not in the colour of the number it held.
TEST_F(IstemTesti, KopyaKutusuVeCokluOdunctekiUyeKutusu) {
    m_ayarlar.isaretle("chkCokluOdunc", true);
    kutuyaGir(0, masa()->txtSira);
    yazmayaHazir(masa()->txtSira);
    QTest::keyClick(pencere(), Qt::Key_F11);
    yazmayaHazir(masa()->txtSira);
    QTest::keyClick(pencere(), Qt::Key_Tab);
    istemde(masa()->txtSira, kSiraIstemi);

    ASSERT_EQ(QApplication::focusWidget(), masa()->txtNumara[0]);
    testdestek::pencereyeYaz(pencere(), QStringLiteral("12"));
    masa()->txtBarkod->setFocus(Qt::MouseFocusReason);
    yazVeGir(QStringLiteral("999"));
    EXPECT_EQ(kutular(), QStringLiteral("Kitap Bulunamadı"));
    istemde(masa()->txtNumara[0], kUyeIstemi);
}

// A lookup with nothing typed, or with the box holding only its prompt, finds no member, not even one saved
// without an identity number.
TEST_F(IstemTesti, IstemYazilmisSayilmaz) {
    cn.execute(QStringLiteral("update uye set tckimlik='' where id=?"), {uyeEkle(QStringLiteral("700"))});
    struct Durum {
        int sekme;
        const char* girdi;
        bool okuyucu;
    };
    const Durum durumlar[] = {
        {1, "", false},
        {1, "  ", false},
        {0, "Üye veya TC Numarası Giriniz", false},
        {1, "Üye veya TC Numarası Giriniz", true},
        {1, "Üye veya TC Numarası Giriniz", false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.girdi);
        SCOPED_TRACE(d.sekme);
        SCOPED_TRACE(d.okuyucu);
        masa()->chkBarkodUye->setChecked(d.okuyucu);
        ui->clear();
        uyeAra(d.sekme, QString::fromUtf8(d.girdi));
        EXPECT_EQ(kutular(), QStringLiteral("Üye Kaydı Bulunamadı."));
        EXPECT_TRUE(gosterilen(d.sekme).isEmpty());
        EXPECT_EQ(masa()->uyeKayitId[d.sekme], 0);
    }
    // The prompt is not taken for a member number the extension could look up again.
    EXPECT_TRUE(masa()->sonArama.isEmpty());
}

} // namespace
