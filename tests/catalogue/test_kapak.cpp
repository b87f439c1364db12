// Book covers: the file name made from the book number, storing, moving and deleting the file at a save, the
// viewer, and the pictures of the two windows for a person to look at.
#include "catalogue/frmkapak.h"
#include "catalogue/frmkitapkayit.h"
#include "catalogue/kitapkapagi.h"
#include "catalogue/kitappencereleri.h"
#include "katalogortami.h"
#include "platform/ui/uikaydedici.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>

using katalog::KitapKapagi;
using katalogtest::KatalogOrtami;
using platform::Ui;
using platform::UiKaydedici;

namespace {

class KapakTest : public KatalogOrtami {
protected:
    void SetUp() override {
        KatalogOrtami::SetUp();
        // Registers the book windows after the base set-up, so the tests below can get
        // frmKitapKayit and frmKapak from core::Pencereler::pencere by name.
        katalog::kitapPencereleriniKaydet();
    }
    // A picture file of the given size, drawn like a book cover.
    QString resimYap(const QString& ad, const QSize& boyut = QSize(200, 280)) {
        QImage resim(boyut, QImage::Format_RGB32);
        resim.fill(QColor(0x2e, 0x5c, 0x8a));
        QPainter p(&resim);
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 16, QFont::Bold));
        p.drawText(resim.rect().adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Çalıkuşu\nReşat Nuri"));
        p.end();
        const QString yol = m_home.filePath(ad);
        // The JPEG goes into the test home folder; a failed save is only recorded by EXPECT_TRUE,
        // and the path is returned either way, so a later copy of it would fail as well.
        EXPECT_TRUE(resim.save(yol, "JPG"));
        return yol;
    }
    // Shorthand for the cover path of a stored number: kapaklar/<number>.jpg under the home
    // folder, or empty when no cover folder is set.
    QString kapak(const QString& anahtar) { return KitapKapagi::dosya(anahtar); }
};

} // namespace

TEST_F(KapakTest, OnlyANumberMadeOfDigitsNamesAFile) {
    EXPECT_EQ(KitapKapagi::anahtar(QStringLiteral("0000000000123"), false), QStringLiteral("0000000000123"));
    // With the reader option the key is the EAN-13 form: the twelve digits 000000000123 are
    // weighted 1,3,1,3 from the left, giving 1×3 + 2×1 + 3×3 = 14, so the check digit is 10 − 4 =
    // 6.
    EXPECT_EQ(KitapKapagi::anahtar(QStringLiteral("0000000000123"), true), QStringLiteral("0000000001236"));
    // Any text that is not all digits, such as one with dots and slashes, gives an empty key, so
    // no file name can point outside the cover folder.
    EXPECT_TRUE(KitapKapagi::anahtar(QStringLiteral("00000000../..."), false).isEmpty());
    EXPECT_TRUE(KitapKapagi::anahtar(QStringLiteral("000000000012A"), true).isEmpty());
    EXPECT_EQ(kapak(QStringLiteral("0000000000123")), m_home.filePath(QStringLiteral("kapaklar/0000000000123.jpg")));
    // With the folder setting put back to kapakKlasoruIstemi(), no cover path is made at all.
    m_ayarlar.kapakKlasoru = core::Ayarlar::kapakKlasoruIstemi();
    EXPECT_TRUE(kapak(QStringLiteral("0000000000123")).isEmpty()) << "no folder chosen";
}

TEST_F(KapakTest, SavingStoresMovesAndDeletesTheCoverFile) {
    const QString secilen = resimYap(QStringLiteral("secilen.jpg"));
    // Both paths are worked out before any copy, so each step below can be checked against the
    // file its number should own.
    const QString p1 = kapak(QStringLiteral("0000000000001"));
    const QString p2 = kapak(QStringLiteral("0000000000002"));
    using S = KitapKapagi::Sonuc;
    // A new book with a chosen picture.
    EXPECT_EQ(KitapKapagi::resimKopyala(secilen, QString(), QStringLiteral("0000000000001"), true, false), S::Tamam);
    // A new book (fourth argument true) copies the chosen picture to the path of its number.
    EXPECT_TRUE(QFileInfo::exists(p1));
    // Unchanged number and cover: nothing to do.
    EXPECT_EQ(KitapKapagi::resimKopyala(p1, p1, QStringLiteral("0000000000001"), false, false), S::Tamam);
    // The stored path is both source and old path and the number is the same, so the file stays
    // where it is instead of being copied onto itself.
    EXPECT_TRUE(QFileInfo::exists(p1));
    // The number changed: the cover moves with it.
    EXPECT_EQ(KitapKapagi::resimKopyala(p1, p1, QStringLiteral("0000000000002"), false, true), S::Tamam);
    // Same source and old path, but a new number with the fifth argument true: the file is moved,
    // so the old number no longer has a cover.
    EXPECT_FALSE(QFileInfo::exists(p1));
    EXPECT_TRUE(QFileInfo::exists(p2));
    // A picture the user chose is never deleted.
    EXPECT_EQ(KitapKapagi::resimKopyala(secilen, p2, QStringLiteral("0000000000001"), false, true), S::Tamam);
    // The source lies outside the cover folder and is still there after being stored for book 1.
    EXPECT_TRUE(QFileInfo::exists(secilen));
    // No picture: the file under the key goes.
    EXPECT_EQ(KitapKapagi::resimKopyala(QString(), QString(), QStringLiteral("0000000000002"), false, false), S::Tamam);
    // An empty source removes the file the number owns, here the cover moved to p2 above.
    EXPECT_FALSE(QFileInfo::exists(p2));
    // A number that is not made of digits never becomes a path: the copy fails and is reported.
    EXPECT_EQ(KitapKapagi::resimKopyala(secilen, QString(), QStringLiteral("../../x"), true, false),
              S::KopyalanamadiBildir);
}

TEST_F(KapakTest, TheBookWindowStoresShowsAndOpensTheCover) {
    UiKaydedici ui;
    const QString secilen = resimYap(QStringLiteral("secilen.jpg"));
    auto* w = core::Pencereler::pencere<frmKitapKayit>(QStringLiteral("frmKitapKayit"));
    w->show();
    QTest::keyClick(w, Qt::Key_F3);
    // The save stores the padded form 0000000000123, which is the key the cover file is looked up
    // under below.
    w->findChild<QLineEdit*>(QStringLiteral("txtBarkod"))->setText(QStringLiteral("123"));
    w->findChild<QPlainTextEdit*>(QStringLiteral("txtKitapAdi"))->setPlainText(QStringLiteral("Kapaklı"));
    w->findChild<QLineEdit*>(QStringLiteral("txtSira"))->setText(QStringLiteral("1"));
    // The recorder holds this answer for the next question, so the open-file dialog returns
    // secilen without any user input.
    ui.answerText(secilen);
    w->cmdFotoBul_Click();
    EXPECT_EQ(ui.last().kind, Ui::Kind::OpenFile);
    EXPECT_EQ(ui.last().title, QStringLiteral("Fotoğraf Aç"));
    // The window keeps the chosen path as its cover source; the copy into the cover folder is
    // checked only after the F10 save.
    EXPECT_EQ(w->kapakKaynagi(), secilen);
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_TRUE(QFileInfo::exists(kapak(QStringLiteral("0000000000123"))));

    const int id = tek(QStringLiteral("select id from kitap")).toInt();
    // kno is set before kayityukle so that the window loads the saved title as an existing record.
    w->kno = id;
    w->kayityukle();
    // After loading, the cover source is the stored file rather than secilen, and the picture
    // label is filled from it.
    EXPECT_EQ(w->kapakKaynagi(), kapak(QStringLiteral("0000000000123")));
    EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("imgFoto"))->pixmap().isNull());
    // A changed number takes the cover along.
    w->findChild<QLineEdit*>(QStringLiteral("txtBarkod"))->setText(QStringLiteral("124"));
    // Saving under the new number moves the cover file, as in the resimKopyala move case.
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_FALSE(QFileInfo::exists(kapak(QStringLiteral("0000000000123"))));
    EXPECT_TRUE(QFileInfo::exists(kapak(QStringLiteral("0000000000124"))));

    // A book without a cover: the viewer only says so.
    const int kapaksiz = kitapEkle(QStringLiteral("0000000000200"), QStringLiteral("Kapaksız"));
    w->kno = kapaksiz;
    w->kayityukle();
    EXPECT_TRUE(w->kapakKaynagi().isEmpty());
    ui.clear();
    // A double click on the picture label opens the viewer; with no cover it must raise exactly
    // one information message and nothing more.
    QTest::mouseDClick(w->findChild<QWidget*>(QStringLiteral("lblFoto")), Qt::LeftButton);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().text, QStringLiteral("Bu kitap için kapak resmi bulunamadı"));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Information);
    QTest::keyClick(w, Qt::Key_F12);
}

TEST_F(KapakTest, PicturesOfTheBookWindowAndTheViewer) {
    UiKaydedici ui;
    m_ayarlar.isaretler[QStringLiteral("chkBarkodKitap")] = false;
    const int id = kitapEkle(QStringLiteral("0000000000123"), QStringLiteral("Çalıkuşu"));
    calistir(QStringLiteral("update kitap set yazari=?, yayinevi=?, turu=?, dolap=?, isbn=?, demirbas=?, basim=?, "
                            "sayfa=?, adet=?, aciklama=?, sabit=true where id=?"),
             {QStringLiteral("Reşat Nuri Güntekin"), QStringLiteral("İnkılap Kitabevi"), QStringLiteral("Roman"),
              QStringLiteral("A-3"), QStringLiteral("978-975-10-0001-2"), QStringLiteral("1450"),
              QStringLiteral("1922"), 420, 5, QStringLiteral("Öğretmen Feride'nin Anadolu'daki yılları."), id});
    // The trailing flags put copies 2 to 5 into different states; copies 4 and 5 both have the
    // third flag set.
    kopyaEkle(id, QStringLiteral("1"));
    kopyaEkle(id, QStringLiteral("2"), true);
    kopyaEkle(id, QStringLiteral("3"), false, true);
    kopyaEkle(id, QStringLiteral("4"), false, false, true);
    kopyaEkle(id, QStringLiteral("5"), true, false, true);
    // The cover is copied straight into the folder under the stored number, without going through
    // resimKopyala.
    QFile::copy(resimYap(QStringLiteral("k.jpg")), kapak(QStringLiteral("0000000000123")));

    auto* w = core::Pencereler::pencere<frmKitapKayit>(QStringLiteral("frmKitapKayit"));
    w->show();
    w->kno = id;
    w->kayityukle();
    auto* liste = w->findChild<QListWidget*>(QStringLiteral("lstSira"));
    // Row 3 is expected to be a copy whose third flag is set, which the worn box then shows.
    liste->setCurrentRow(3);
    w->lstSira_Click();
    EXPECT_TRUE(w->findChild<QCheckBox*>(QStringLiteral("chkYipranmis"))->isChecked());

    // Pictures are saved only when this environment variable names a folder; otherwise only the
    // windows' state is checked.
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (!klasor.isEmpty()) {
        QDir().mkpath(klasor);
        EXPECT_TRUE(w->grab().save(klasor + QStringLiteral("/frmKitapKayit.png")));
    }

    auto* goster = core::Pencereler::pencere<frmKapak>(QStringLiteral("frmKapak"));
    goster->barkod = QStringLiteral("0000000000123");
    // The viewer loads the cover for its barkod and sizes itself to the picture, 200 by 280 as
    // resimYap drew it.
    ASSERT_TRUE(goster->kitapkapagigoster());
    EXPECT_EQ(goster->size(), QSize(200, 280));
    goster->show();
    if (!klasor.isEmpty()) {
        EXPECT_TRUE(goster->grab().save(klasor + QStringLiteral("/frmKapak.png")));
    }
    goster->close();
    // Loading the window, picking the row and showing the viewer raised no dialog at all.
    EXPECT_EQ(ui.count(), 0);
}
